/*
 * Sends a line to the thread's own recorder if there is one, and otherwise to the sink that all
 * threads share.
 */
#include "base/log.h"

namespace varnholt {
namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

thread_local ThreadLog* threadLog = nullptr;

}  // namespace

void SetLogSink(LogSink sink) {
    Sink() = std::move(sink);
}

// Recorders nest: the newest takes the lines, and its destructor puts the outer one back, so they
// must end in reverse order.
ThreadLog::ThreadLog() : outer_{threadLog} {
    threadLog = this;
}

ThreadLog::~ThreadLog() {
    threadLog = outer_;
}

bool LogEnabled() {
    return threadLog != nullptr || static_cast<bool>(Sink());
}

void Log(std::string_view line, LogLevel level) {
    if (threadLog != nullptr) return threadLog->lines_.push_back({level, std::string{line}});
    if (LogEnabled()) Sink()(level, line);
}

void Log(const std::vector<LogLine>& lines) {
    for (const LogLine& line : lines) Log(line.Text, line.Level);
}

}  // namespace varnholt
