#include "test_run.h"

// Qt's offscreen platform, with a screen as large as a usual desktop's rather than its
// default 800 x 800.
int main(int argc, char **argv)
{
    return runTests(argc, argv, QSize(1920, 1080));
}
