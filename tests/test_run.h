#pragma once

#include <QSize>

// Runs every test of the program on Qt's offscreen platform with one screen of the size
// given (unless another platform is asked for), the layout's font loaded as the program
// loads it.
int runTests(int argc, char **argv, QSize screen);
