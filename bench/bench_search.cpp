#include "bench_support.h"
#include "platform/gui/check_list_box.h"
#include "support/vx32_LISTES.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// An address list of the given size whose only line holding "Dernière" is the last one.
QString addressList(int lines)
{
    QString text;
    text.reserve(qsizetype(lines) * 48);
    for (int i = 0; i < lines - 1; ++i) {
        const QString n = QString::number(i);
        text += QStringLiteral("Prénom") + n + QStringLiteral(" Nom") + n +
                QStringLiteral(" <prenom") + n + QStringLiteral(".nom") + n +
                QStringLiteral("@example.org>\r\n");
    }
    text += QStringLiteral("Zoé Dernière <zoe.derniere@example.org>\r\n");
    return text;
}

// One keystroke of the incremental search: a search of the whole list from line 0.
void keystroke(benchmark::State &state, const QString &searchText)
{
    CheckListBox list;
    list.setText(addressList(int(state.range(0))));
    ListSearchNext(&list, searchText, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(ListSearchNext(&list, searchText, 0));
}

void BM_KeystrokeMatchNearTheEnd(benchmark::State &state)
{
    keystroke(state, QStringLiteral("dernière"));
}

void BM_KeystrokeNoMatch(benchmark::State &state)
{
    keystroke(state, QStringLiteral("introuvable"));
}

// The first keystroke after a list is loaded also prepares the list for searching.
void BM_FirstKeystrokeAfterLoad(benchmark::State &state)
{
    const QString text = addressList(int(state.range(0)));
    CheckListBox list;
    for (auto _ : state) {
        list.setText(text);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ListSearchNext(&list, QStringLiteral("introuvable"), 0));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// One line of a million Cyrillic letters, where every Б shares its byte in the search copy
// with the Greek Α typed; each such candidate is confirmed on its own stretch of the line.
QString cyrillicLine()
{
    const QString letters = QStringLiteral("бвгдежзийклмнопрстуфхцчшщъыьэюя");
    return letters.repeated(1'000'000 / letters.size() + 1).left(1'000'000);
}

void BM_KeystrokeOnLongCyrillicLine(benchmark::State &state)
{
    CheckListBox list;
    list.setText(cyrillicLine());
    if (ListSearchNext(&list, QStringLiteral("α"), 0) != 1)
        state.SkipWithError("wrong line found");
    for (auto _ : state)
        benchmark::DoNotOptimize(ListSearchNext(&list, QStringLiteral("α"), 0));
}
BENCHMARK(BM_KeystrokeOnLongCyrillicLine)->Unit(benchmark::kMillisecond);

// The floor: Qt's own search of the line for the letter, exact case, one pass.
void BM_KeystrokeOnLongCyrillicLineFloor_IndexOf(benchmark::State &state)
{
    const QString line = cyrillicLine();
    for (auto _ : state)
        benchmark::DoNotOptimize(line.indexOf(u'α'));
}
BENCHMARK(BM_KeystrokeOnLongCyrillicLineFloor_IndexOf)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_KeystrokeMatchNearTheEnd)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeNoMatch)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstKeystrokeAfterLoad)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
