#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace varnholt {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// The debug log is off until it is given a sink, and an empty sink switches it off again.
void SetLogSink(LogSink sink);

bool LogEnabled();
void Log(std::string_view line, LogLevel level = LogLevel::Info);

}  // namespace varnholt

// Macros, so that the arguments are not even evaluated while the log is off.
#define VARNHOLT_LOG(level, ...) \
    (::varnholt::LogEnabled() ? ::varnholt::Log(::fmt::format(__VA_ARGS__), ::varnholt::LogLevel::level) : void())
#define LOG_INFO(...) VARNHOLT_LOG(Info, __VA_ARGS__)
#define LOG_WARNING(...) VARNHOLT_LOG(Warning, __VA_ARGS__)
#define LOG_ERROR(...) VARNHOLT_LOG(Error, __VA_ARGS__)
