#include "app/Unit1.h"
#include "bench_support.h"
#include "platform/core/program_path.h"
#include "platform/gui/application.h"
#include "platform/gui/style.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

extern char **environ;

namespace {

constexpr int addressLines = 10'000;
constexpr int subjects = 200;
const char styleName[] = "Metropolis UI Blue";

// Arguments by which this program, started again, plays one start-up as a process of its own.
const char programArgument[] = "--start-program";
const char bareWindowArgument[] = "--start-bare-window";

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A program folder as a user has it after a few runs: the settings file naming the address
// list and keeping the window's place, the subject list, and the first subject's files.
class StartFolder
{
public:
    StartFolder()
    {
        QByteArray list;
        for (int i = 0; i < addressLines; ++i) {
            const QByteArray n = QByteArray::number(i);
            list += "Prénom" + n + " Nom" + n + " <prenom" + n + ".nom" + n + "@example.org>\r\n";
        }
        writeFile(file("emails.txt"), list);

        QByteArray subjectList;
        for (int i = 0; i < subjects; ++i)
            subjectList += "Réunion du mois numéro " + QByteArray::number(i) + "\r\n";
        writeFile(file("OBJETS.TXT"), subjectList);
        writeFile(file("Réunion du mois numéro 0.MSGX"),
                  "Bonjour,\r\n\r\nVoici l'ordre du jour de la réunion.\r\n");
        writeFile(file("Réunion du mois numéro 0.SIGNX"), "Cordialement,\r\nLe secrétariat\r\n");

        writeFile(file("quorvane.INI"), "[quorvane]\r\nForm1=100:80:839:490\r\n"
                                        "[HAUTEUR]\r\nSIGN=120\r\n"
                                        "[FICHIER]\r\nEMAILS=" +
                                            file("emails.txt").toUtf8() + "\r\n");
    }

    QString path() const { return m_dir.path(); }
    QString file(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

private:
    QTemporaryDir m_dir;
};

// Makes the folder the program folder and the current directory, as a start from it.
void enterProgramFolder(const QString &folder)
{
    platform::setProgramFilePath(folder + QStringLiteral("/quorvane"));
    if (!QDir::setCurrent(folder))
        qFatal("cannot enter %s", qPrintable(folder));
}

// Watches the application's events for the first paint of a widget of the given window.
// The window system paints a whole window in one pass, so once the event that started it
// has been processed the window is drawn entirely.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    void wait()
    {
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            m_painted = true;
        return false;
    }

private:
    QWidget *m_window;
    bool m_painted = false;
};

class BareWindow : public QMainWindow
{
public:
    BareWindow() { setCentralWidget(new QLabel(QStringLiteral("Quorvane"), this)); }
};

// A start that shows less than the folder holds measures nothing.
bool shownWhole(const TForm1 &window)
{
    return window.JvCheckListBox1->count() == addressLines &&
           window.ComboObjet->count() == subjects;
}

bool shownWhole(const BareWindow &)
{
    return true;
}

// From making the window to its first paint; its destruction (hidden first, so that no
// close event runs) is left out of the time.
template <class Window> void showUntilFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        FirstPaint paint(window.get());
        window->show();
        paint.wait();
        state.PauseTiming();
        if (!shownWhole(*window)) {
            state.SkipWithError("the window does not show the folder's lists");
            break;
        }
        window->hide();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_StartUpToFirstPaint(benchmark::State &state)
{
    StartFolder folder;
    const QString previous = QDir::currentPath();
    enterProgramFolder(folder.path());
    showUntilFirstPaint<TForm1>(state);
    platform::setProgramFilePath(QString());
    QDir::setCurrent(previous);
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_BareWindowToFirstPaint(benchmark::State &state)
{
    showUntilFirstPaint<BareWindow>(state);
}
BENCHMARK(BM_BareWindowToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfAddressList(benchmark::State &state)
{
    StartFolder folder;
    const QString path = folder.file("emails.txt");
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read the list");
            break;
        }
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_PlainReadOfAddressList)->Unit(benchmark::kMillisecond);

// The whole run of a process, from its start to its end, when it quits after its first
// paint: this program started again with one of the arguments above. What it prints is
// dropped; a start that fails ends the benchmark with an error.
void runProcess(benchmark::State &state, const char *argument, const QString &folder)
{
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray folderArgument = folder.toLocal8Bit();
    char *const argv[] = {const_cast<char *>(self.constData()), const_cast<char *>(argument),
                          const_cast<char *>(folderArgument.constData()), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[0], &quiet, nullptr, argv, environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the start failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}

// A few starts a repetition, and the median over the repetitions: one start takes a tenth
// of a second, and a busy machine makes some of them much slower.
void fewStarts(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(4)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

void BM_ProcessStartUpToFirstPaint(benchmark::State &state)
{
    StartFolder folder;
    runProcess(state, programArgument, folder.path());
}
BENCHMARK(BM_ProcessStartUpToFirstPaint)->Apply(fewStarts);

void BM_ProcessBareWindowToFirstPaint(benchmark::State &state)
{
    runProcess(state, bareWindowArgument, QString());
}
BENCHMARK(BM_ProcessBareWindowToFirstPaint)->Apply(fewStarts);

template <class Window> int showOnce()
{
    Window window;
    FirstPaint paint(&window);
    window.show();
    paint.wait();
    const bool whole = shownWhole(window);
    window.hide();
    return whole ? 0 : 1;
}

// One start-up as a process: the program's own start (its application object, style and
// window, as app/quorvane.cpp makes them) or a bare Qt window, ended by its first paint.
int startOnce(int argc, char **argv)
{
    if (std::strcmp(argv[1], programArgument) == 0) {
        Application application(argc, argv);
        enterProgramFolder(QString::fromLocal8Bit(argv[2]));
        platform::trySetStyle(QString::fromLatin1(styleName));
        return showOnce<TForm1>();
    }
    QApplication application(argc, argv);
    return showOnce<BareWindow>();
}

// The offscreen platform warns of every window it cannot size from its hints.
QtMessageHandler qtHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        qtHandler(type, context, text);
}

} // namespace

int main(int argc, char **argv)
{
    // The start-up as the user has it, without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 3 && (std::strcmp(argv[1], programArgument) == 0 ||
                      std::strcmp(argv[1], bareWindowArgument) == 0))
        return startOnce(argc, argv);

    Application application(argc, argv);
    platform::trySetStyle(QString::fromLatin1(styleName));
    qtHandler = qInstallMessageHandler(dropSizeHintWarnings);
    return runBenchmarks(argc, argv);
}
