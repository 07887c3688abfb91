#include <benchmark/benchmark.h>

#include <QApplication>

#include "runtime/decimal_point.h"
#include "runtime/memory.h"

// Every benchmark program runs as the programs do: freed memory kept, and Qt up,
// headless, for whatever needs a window.
int main(int argc, char** argv) {
    runtime::keepFreedMemory();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    runtime::keepDecimalPoint();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
