#include "base/log.h"

#include <cstdio>

namespace varnholt {
namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void SetLogSink(LogSink sink) {
    Sink() = std::move(sink);
}

void LogToStandardError(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

bool LogEnabled() {
    return static_cast<bool>(Sink());
}

void Log(std::string_view line, LogLevel level) {
    if (LogEnabled()) Sink()(level, line);
}

}  // namespace varnholt
