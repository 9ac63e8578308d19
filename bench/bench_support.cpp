/*
 * Runs the registered benchmarks as the command line asks, either alone or inside a QApplication
 * that defaults to Qt's offscreen platform.
 */
#include "bench_support.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Any argument Google Benchmark does not know ends the run with 1 before any benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

int runWidgetBenchmarks(int argc, char **argv)
{
    // Only an unset or empty variable becomes offscreen; a platform already named is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need this application to exist, so it must outlive every benchmark run below.
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
