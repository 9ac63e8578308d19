#include "app/extract_email.h"
#include "bench_support.h"
#include "platform/core/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>

using platform::TextEncoding;

namespace {

void BM_ExtractEmail(benchmark::State &state, const QString &line, const QString &address)
{
    if (ExtractEmail(line) != address)
        state.SkipWithError("wrong address extracted");
    for (auto _ : state)
        benchmark::DoNotOptimize(ExtractEmail(line));
}
BENCHMARK_CAPTURE(BM_ExtractEmail, WithAddress,
                  QStringLiteral("Hélène Martin <helene.martin@example.org>"),
                  QStringLiteral("helene.martin@example.org"));
BENCHMARK_CAPTURE(BM_ExtractEmail, WithoutAddress,
                  QStringLiteral("Hélène Martin, service comptabilité, 2e étage"), QString());

// Lines of a million characters shaped so that the pattern, tried at every position, would
// run to the end of a long run from each of them.
constexpr qsizetype hostileLength = 1'000'000;
#define HOSTILE_LINE(name, line, address)                                                          \
    BENCHMARK_CAPTURE(BM_ExtractEmail, name, line, address)->Unit(benchmark::kMillisecond)
HOSTILE_LINE(LongRunOfLetters, QString(hostileLength, u'a') + QStringLiteral(" <long@example.org>"),
             QStringLiteral("long@example.org"));
HOSTILE_LINE(LongRunAfterAt,
             QStringLiteral("a@") + QString(hostileLength, u'b') + QStringLiteral(" c@d.ef"),
             QStringLiteral("c@d.ef"));
HOSTILE_LINE(LongRunOfDots, QString(hostileLength, u'.') + QStringLiteral(" x@example.org"),
             QStringLiteral("x@example.org"));
HOSTILE_LINE(AtEveryOtherCharacter,
             QStringLiteral("a@").repeated(hostileLength / 2) + QStringLiteral("b.fr"),
             QStringLiteral("a@b.fr"));

// The floor: the conversion to UTF-8 that every extraction makes, one pass over the line.
void BM_ExtractEmailFloor_ToUtf8(benchmark::State &state)
{
    const QString line = QString(hostileLength, u'a') + QStringLiteral(" <long@example.org>");
    for (auto _ : state)
        benchmark::DoNotOptimize(line.toUtf8());
}
BENCHMARK(BM_ExtractEmailFloor_ToUtf8)->Unit(benchmark::kMillisecond);

// "Hélène Martin <helene.martin1234@example.org>" and the like: about 48 bytes a line,
// every line different, with the line ends of a list (CR LF).
const QString &listText(int lines)
{
    static std::map<int, QString> made;
    QString &text = made[lines];
    if (text.isEmpty()) {
        static const char *const names[][2] = {{"Hélène", "Martin"}, {"François", "Lefèvre"},
                                               {"Zoé", "Bélanger"},  {"Jean", "Dubois"},
                                               {"Anaïs", "Girard"},  {"Noël", "Roux"}};
        static const char *const ascii[][2] = {{"helene", "martin"}, {"francois", "lefevre"},
                                               {"zoe", "belanger"},  {"jean", "dubois"},
                                               {"anais", "girard"},  {"noel", "roux"}};
        text.reserve(qsizetype(lines) * 48);
        for (int i = 0; i < lines; ++i) {
            const int k = i % 6;
            text +=
                QString::fromUtf8(QByteArray(names[k][0]) + ' ' + names[k][1] + " <" + ascii[k][0] +
                                  '.' + ascii[k][1] + QByteArray::number(i) + "@example.org>\r\n");
        }
    }
    return text;
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A save as the program makes it: encoded, written beside the target, flushed to disk and
// renamed over it.
void BM_WriteTextFile(benchmark::State &state, TextEncoding encoding)
{
    const QString &text = listText(int(state.range(0)));
    const QString path = folder().filePath(QStringLiteral("saved.txt"));
    for (auto _ : state)
        platform::writeTextFile(path, text, encoding);
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

// The encoding alone, the part of a save that is not the disk's.
void BM_EncodeText(benchmark::State &state, TextEncoding encoding)
{
    const QString &text = listText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::encodeText(text, encoding));
}

#define SAVE_IN(name, encoding)                                                                    \
    BENCHMARK_CAPTURE(BM_WriteTextFile, name, encoding)                                            \
        ->ArgName("lines")                                                                         \
        ->Arg(100'000)                                                                             \
        ->Arg(1'000'000)                                                                           \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(BM_EncodeText, name, encoding)                                               \
        ->ArgName("lines")                                                                         \
        ->Arg(1'000'000)                                                                           \
        ->Unit(benchmark::kMillisecond)
SAVE_IN(Utf8, TextEncoding::Utf8);
SAVE_IN(Utf8WithMark, TextEncoding::Utf8Bom);
SAVE_IN(Utf16LE, TextEncoding::Utf16LE);
SAVE_IN(Windows1252, TextEncoding::Windows1252);

// The floor: the same UTF-8 bytes written in place by QFile, without (0) and with (1) a
// flush to disk.
void BM_PlainWrite(benchmark::State &state)
{
    const QByteArray bytes = listText(int(state.range(0))).toUtf8();
    const bool flush = state.range(1) != 0;
    const QString path = folder().filePath(QStringLiteral("plain.txt"));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush() || (flush && fsync(file.handle()) != 0)) {
            state.SkipWithError("cannot write");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PlainWrite)
    ->ArgNames({"lines", "fsync"})
    ->ArgsProduct({{100'000, 1'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
