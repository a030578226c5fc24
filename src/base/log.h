#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace varnholt {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// The debug log is off until it is given a sink, and an empty sink switches it off again.
void SetLogSink(LogSink sink);

bool LogEnabled();
void Log(std::string_view line, LogLevel level = LogLevel::Info);

struct LogLine {
    LogLevel Level;
    std::string Text;
};

// Keeps what this thread logs, so that work done beside the window's thread can hand its lines to it, which alone
// writes to the sink. Lines are kept even while the log is off: whether it is on is the window's thread's to say.
class ThreadLog {
public:
    ThreadLog();
    ThreadLog(const ThreadLog&) = delete;
    ThreadLog& operator=(const ThreadLog&) = delete;
    ~ThreadLog();

    std::vector<LogLine> Take() { return std::move(lines_); }

private:
    friend void Log(std::string_view line, LogLevel level);

    std::vector<LogLine> lines_;
    ThreadLog* outer_;
};

// Writes the lines that a thread kept.
void Log(const std::vector<LogLine>& lines);

}  // namespace varnholt

// Macros, so that the arguments are not even evaluated while the log is off.
#define VARNHOLT_LOG(level, ...) \
    (::varnholt::LogEnabled() ? ::varnholt::Log(::fmt::format(__VA_ARGS__), ::varnholt::LogLevel::level) : void())
#define LOG_INFO(...) VARNHOLT_LOG(Info, __VA_ARGS__)
#define LOG_WARNING(...) VARNHOLT_LOG(Warning, __VA_ARGS__)
#define LOG_ERROR(...) VARNHOLT_LOG(Error, __VA_ARGS__)
