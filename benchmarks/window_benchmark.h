#pragma once

#include <QGuiApplication>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/game_window.h"

namespace varnholt {

// Draws a frame without waiting for the display.
inline void DrawNow(QWindow& window) {
    QEvent update{QEvent::UpdateRequest};
    QCoreApplication::sendEvent(&window, &update);
    QCoreApplication::processEvents();
}

inline void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = usage.ru_maxrss / 1024.0;
}

// The `main` of benchmarks that draw as the game does.
inline int RunWindowBenchmarks(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    const QGuiApplication qt{argc, argv};
    SetUpGraphics();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace varnholt
