#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace varnholt {

// Switches the debug log on for as long as it lives, and keeps the lines.
struct LogCapture {
    LogCapture() {
        SetLogSink([this](LogLevel level, std::string_view line) {
            Lines.emplace_back(line);
            if (level != LogLevel::Info) Complaints.emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { SetLogSink({}); }

    std::vector<std::string> Lines;
    std::vector<std::string> Complaints;  // The warnings and errors among them.
};

}  // namespace varnholt
