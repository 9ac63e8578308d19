#pragma once

// Runs the benchmarks registered in this program, as Google Benchmark's command line says.
int runBenchmarks(int argc, char **argv);

// The same inside an application with widgets, on Qt's offscreen platform unless another is
// asked for.
int runWidgetBenchmarks(int argc, char **argv);
