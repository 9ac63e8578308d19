/*
 * Benchmarks the address-list control with Google Benchmark: loading through to the first paint,
 * saving, searching, and the first search after a load. The generated list files are written once
 * per size and line-end style into a temporary folder that lasts the whole run. A peak-memory
 * counter is taken from `getrusage`. `main` selects Qt's offscreen platform so that the widgets
 * paint without a display.
 */
#include "bench_support.h"
#include "platform/gui/check_list_box.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <map>
#include <memory>

namespace {

const char *const firstNames[] = {"Jean",  "Marie",  "Hélène", "François", "Zoé",   "Luc",
                                  "Anaïs", "Pierre", "Élodie", "Noël",     "Julie", "Paul"};
const char *const surnames[] = {"Martin", "Bernard",  "Dubois", "Lefèvre",  "Durand",  "Moreau",
                                "Girard", "Bélanger", "Roux",   "Fournier", "Mercier", "Blanc"};
const char *const asciiFirstNames[] = {"jean",  "marie",  "helene", "francois", "zoe",   "luc",
                                       "anais", "pierre", "elodie", "noel",     "julie", "paul"};
const char *const asciiSurnames[] = {"martin", "bernard",  "dubois",  "lefevre",
                                     "durand", "moreau",   "girard",  "belanger",
                                     "roux",   "fournier", "mercier", "blanc"};

// "Hélène Martin <helene.martin12345@example.org>": about 45 bytes a line in UTF-8, each
// address unique through its number.
QByteArray addressLine(int i, const char *lineEnd)
{
    const int first = i % 12;
    const int last = (i / 12) % 12;
    return QByteArray(firstNames[first]) + ' ' + surnames[last] + " <" + asciiFirstNames[first] +
           '.' + asciiSurnames[last] + QByteArray::number(i) + "@example.org>" + lineEnd;
}

QTemporaryDir &folder()
{
    // A static object, so every list file shares one folder. `QTemporaryDir` removes the folder,
    // with its files, when the object is destroyed at program exit.
    static QTemporaryDir dir;
    return dir;
}

// The list file of the given size, written once per run.
QString listFile(int lines, bool windowsLineEnds = true)
{
    static std::map<std::pair<int, bool>, QString> made;
    // `operator[]` inserts an empty path the first time a key is asked for, so an empty path means
    // the file is not written yet.
    QString &path = made[{lines, windowsLineEnds}];
    if (path.isEmpty()) {
        path =
            folder().filePath(QStringLiteral("emails-%1-%2.txt").arg(lines).arg(windowsLineEnds));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        for (int i = 0; i < lines; ++i)
            file.write(addressLine(i, windowsLineEnds ? "\r\n" : "\n"));
    }
    return path;
}

void reportPeakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // `ru_maxrss` is in kilobytes on Linux, so dividing by 1024 gives megabytes.
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// From reading the file to the list's first paint.
void BM_LoadAndFirstPaint(benchmark::State &state)
{
    const QString path = listFile(int(state.range(0)));
    for (auto _ : state) {
        CheckListBox box;
        box.resize(320, 600);
        box.loadFromFile(path);
        box.show();
        // `grab` renders the shown box into a pixmap, which forces the first paint that is being
        // measured.
        QPixmap painted = box.grab();
        benchmark::DoNotOptimize(painted);
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_LoadAndFirstPaint)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Files from Windows (CR LF) are written from the loaded text as it is; LF files are joined.
void BM_Save(benchmark::State &state)
{
    const bool windowsLineEnds = state.range(1) != 0;
    CheckListBox box;
    box.loadFromFile(listFile(int(state.range(0)), windowsLineEnds));
    const QString target = folder().filePath(QStringLiteral("saved.txt"));
    // The load happens once, outside the loop, so only the saving is timed.
    for (auto _ : state)
        box.saveToFile(target);
    reportPeakMemory(state);
}
BENCHMARK(BM_Save)->Args({1'000'000, 1})->Args({1'000'000, 0})->Unit(benchmark::kMillisecond);

// A search from the first line whose match is the last line (range 1 = 1) or none.
void BM_FindContaining(benchmark::State &state)
{
    const int lines = int(state.range(0));
    CheckListBox box;
    box.loadFromFile(listFile(lines));
    // With 100000 lines and a match wanted, the text is "99999@", found only on the last line,
    // index 99999. "durant" occurs on no line, and a miss is expected to return the line count.
    const QString text =
        state.range(1) != 0 ? QStringLiteral("%1@").arg(lines - 1) : QStringLiteral("durant");
    const int expected = state.range(1) != 0 ? lines - 1 : lines;
    // The result is checked once before timing; a wrong line skips the measurement with an error.
    if (box.findContaining(text, 0) != expected)
        state.SkipWithError("wrong line found");
    for (auto _ : state)
        benchmark::DoNotOptimize(box.findContaining(text, 0));
}
BENCHMARK(BM_FindContaining)
    ->ArgsProduct({{100'000, 1'000'000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// The first search after a load also upper-cases the whole list once.
void BM_FirstSearchAfterLoad(benchmark::State &state)
{
    const QString path = listFile(int(state.range(0)));
    for (auto _ : state) {
        // Timing is paused around the building and loading and around the box's destruction, so
        // only the first `findContaining` is measured.
        state.PauseTiming();
        auto box = std::make_unique<CheckListBox>();
        box->loadFromFile(path);
        state.ResumeTiming();
        benchmark::DoNotOptimize(box->findContaining(QStringLiteral("durant"), 0));
        state.PauseTiming();
        box.reset();
        state.ResumeTiming();
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_FirstSearchAfterLoad)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when `QApplication` is constructed, so the variable must be
    // set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
