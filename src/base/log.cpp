#include "base/log.h"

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

bool LogEnabled() {
    return static_cast<bool>(Sink());
}

void Log(std::string_view line, LogLevel level) {
    if (LogEnabled()) Sink()(level, line);
}

}  // namespace varnholt
