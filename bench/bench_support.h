#pragma once

// Runs the benchmarks registered in this program, as Google Benchmark's command line says.
int runBenchmarks(int argc, char **argv);
