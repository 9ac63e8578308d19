// The address list's commands on the real window, each timed from the command to the end of
// the events it leaves behind (layout and paint), beside the least work it could cost.
#include "app/Unit1.h"
#include "bench_support.h"
#include "platform/core/program_path.h"
#include "platform/gui/check_list_box.h"
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int typicalLines = 1'000'000;
constexpr qsizetype longLineLength = 10'000'000;

// Every confirmation answered "OK".
class AnswerOk : public platform::DialogAnswerer
{
public:
    bool messageBox(const platform::MessageBoxRequest &) override { return true; }
    std::optional<QString> inputQuery(const platform::InputQueryRequest &) override
    {
        return std::nullopt;
    }
};

// "Zoé Martin12345 <zoe.martin12345@example.org>" and the like, in a mixed order, so that
// the sort has work to do.
const QString &typicalList()
{
    static const QString text = [] {
        const char *const names[][2] = {{"Hélène", "helene"}, {"François", "francois"},
                                        {"Zoé", "zoe"},       {"Jean", "jean"},
                                        {"Anaïs", "anais"},   {"Noël", "noel"}};
        const char *const surnames[] = {"Martin", "Lefèvre", "Bélanger", "Dubois", "Girard"};
        QString list;
        list.reserve(qsizetype(typicalLines) * 48);
        for (int i = 0; i < typicalLines; ++i) {
            const int n = int((i * 7919LL) % typicalLines);
            const auto &name = names[n % 6];
            const char *surname = surnames[(n / 6) % 5];
            list += QString::fromUtf8(QByteArray(name[0]) + ' ' + surname + QByteArray::number(n) +
                                      " <" + name[1] + '.' + QByteArray(surname).toLower() +
                                      QByteArray::number(n) + "@example.org>\r\n");
        }
        return list;
    }();
    return text;
}

// The hostile line: ten million name characters, then an address.
const QString &longLine()
{
    static const QString line = QString(longLineLength, u'a') + QStringLiteral(" <l@example.org>");
    return line;
}

// The main window, made once in a program folder of its own and shown.
TForm1 &window()
{
    static QTemporaryDir folder;
    static AnswerOk answers;
    static std::unique_ptr<TForm1> form = [] {
        platform::setProgramFilePath(folder.filePath(QStringLiteral("quorvane")));
        QDir::setCurrent(folder.path());
        platform::setDialogAnswerer(&answers);
        auto made = std::make_unique<TForm1>();
        made->show();
        QApplication::processEvents();
        return made;
    }();
    return *form;
}

CheckListBox &addressList()
{
    return *window().JvCheckListBox1;
}

// What the command leaves for the event loop: the list's layout and its paint.
void settle()
{
    QApplication::processEvents();
}

// Times one command of the window on a fresh list, prepared outside the time.
template <class Prepare, class Command>
void timeCommand(benchmark::State &state, Prepare prepare, Command command)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A copy of its own, as a list read from its file holds.
        addressList().setText(QString(typicalList().constData(), typicalList().size()));
        prepare(addressList());
        settle();
        state.ResumeTiming();
        command(window());
        settle();
    }
}

void selectFifth(CheckListBox &list)
{
    list.setItemIndex(5);
}

void BM_DeleteHalfTicked(benchmark::State &state)
{
    timeCommand(
        state,
        [](CheckListBox &list) {
            for (int row = 1; row < list.count(); row += 2)
                list.setChecked(row, true);
            selectFifth(list);
        },
        [](TForm1 &form) { form.MenuItem1Click(); });
    // The selected line 5 is ticked itself.
    if (addressList().count() != typicalLines / 2)
        state.SkipWithError("wrong lines deleted");
}
BENCHMARK(BM_DeleteHalfTicked)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: one pass over a line table of the same size, keeping the lines not ticked.
void BM_DeleteFloor_OnePassOverTheLineTable(benchmark::State &state)
{
    struct Span
    {
        qsizetype start;
        qsizetype length;
    };
    std::vector<Span> table(typicalLines);
    std::vector<bool> ticks(typicalLines);
    for (int i = 0; i < typicalLines; ++i)
        ticks[size_t(i)] = i % 2 != 0;
    for (auto _ : state) {
        std::vector<Span> kept;
        kept.reserve(table.size());
        for (size_t i = 0; i < table.size(); ++i) {
            if (!ticks[i])
                kept.push_back(table[i]);
        }
        benchmark::DoNotOptimize(kept.data());
    }
}
BENCHMARK(BM_DeleteFloor_OnePassOverTheLineTable)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State &state)
{
    timeCommand(state, selectFifth, [](TForm1 &form) { form.rier1Click(); });
}
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond)->Iterations(3);

std::vector<QString> typicalLinesApart()
{
    std::vector<QString> lines;
    for (QStringView line : QStringView(typicalList()).split(u"\r\n", Qt::SkipEmptyParts))
        lines.push_back(line.toString());
    return lines;
}

QCollator collator()
{
    QCollator made{QLocale(QLocale::English)};
    made.setCaseSensitivity(Qt::CaseInsensitive);
    return made;
}

// Parts of the sort alone: making every line's collation key, then ordering the keys.
void BM_SortFloor_KeysOnly(benchmark::State &state)
{
    const std::vector<QString> lines = typicalLinesApart();
    const QCollator order = collator();
    for (auto _ : state) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(lines.size());
        for (const QString &line : lines)
            keys.push_back(order.sortKey(line));
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_SortFloor_KeysOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortFloor_SortingTheKeysAlone(benchmark::State &state)
{
    const std::vector<QString> lines = typicalLinesApart();
    const QCollator order = collator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(lines.size());
    for (const QString &line : lines)
        keys.push_back(order.sortKey(line));
    for (auto _ : state) {
        std::vector<int> rows(keys.size());
        std::iota(rows.begin(), rows.end(), 0);
        std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) {
            return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
        });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_SortFloor_SortingTheKeysAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Capitals(benchmark::State &state)
{
    timeCommand(state, selectFifth, [](TForm1 &form) { form.Majuscules1Click(); });
}
BENCHMARK(BM_Capitals)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmallLetters(benchmark::State &state)
{
    timeCommand(state, selectFifth, [](TForm1 &form) { form.Minuscules1Click(); });
}
BENCHMARK(BM_SmallLetters)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WithoutAngleBrackets(benchmark::State &state)
{
    timeCommand(state, selectFifth, [](TForm1 &form) { form.Supprimerlesetles1Click(); });
}
BENCHMARK(BM_WithoutAngleBrackets)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of a command that rewrites the whole text: one copy of it.
void BM_WholeTextFloor_OneCopy(benchmark::State &state)
{
    const QString &text = typicalList();
    for (auto _ : state) {
        QString copy(text.constData(), text.size());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_WholeTextFloor_OneCopy)->Unit(benchmark::kMillisecond);

void showLongLineList()
{
    addressList().setText(longLine() + QStringLiteral("\r\nb <b@example.org>\r\n"));
    settle();
}

// A click on the line of ten million characters, through the window's own click handling.
void BM_SelectLongLine(benchmark::State &state)
{
    showLongLineList();
    const QPoint centre = addressList().visualRect(addressList().model()->index(0, 0)).center();
    for (auto _ : state) {
        QTest::mouseClick(addressList().viewport(), Qt::LeftButton, {}, centre);
        settle();
    }
    if (window().panel_emails->caption() != QStringLiteral("l@example.org"))
        state.SkipWithError("wrong recipient");
}
BENCHMARK(BM_SelectLongLine)->Unit(benchmark::kMillisecond);

// The floor: one copy of the line.
void BM_SelectLongLineFloor_OneCopy(benchmark::State &state)
{
    for (auto _ : state) {
        QString copy(longLine().constData(), longLine().size());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_SelectLongLineFloor_OneCopy)->Unit(benchmark::kMillisecond);

// From the text to the list painted, then one scroll step down and back with its paints.
void BM_LoadAndPaintLongLine(benchmark::State &state)
{
    for (auto _ : state) {
        showLongLineList();
        QPixmap painted = addressList().grab();
        benchmark::DoNotOptimize(painted);
    }
}
BENCHMARK(BM_LoadAndPaintLongLine)->Unit(benchmark::kMillisecond);

void BM_ScrollPastLongLine(benchmark::State &state)
{
    showLongLineList();
    for (auto _ : state) {
        addressList().setItemIndex(1);
        addressList().scrollTo(addressList().model()->index(1, 0),
                               QAbstractItemView::PositionAtTop);
        settle();
        addressList().scrollTo(addressList().model()->index(0, 0),
                               QAbstractItemView::PositionAtTop);
        QPixmap painted = addressList().grab();
        benchmark::DoNotOptimize(painted);
    }
}
BENCHMARK(BM_ScrollPastLongLine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
