#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "platform/game_window.h"

namespace varnholt {

// The `main` of benchmarks that draw as the game does.
inline int RunWindowBenchmarks(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    const QGuiApplication qt{argc, argv};
    SetUpGraphics();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace varnholt
