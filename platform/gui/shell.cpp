#include "platform/gui/shell.h"

#include "platform/gui/application.h"

#include <QProcess>

#include <algorithm>

#include <unistd.h>

namespace platform {
namespace {

// xdg-open's status when no program handles the link.
constexpr int noMethodAvailable = 3;

void reportNoMailProgram()
{
    showErrorBox(QStringLiteral(
        "Aucun programme de messagerie n'est configuré pour ouvrir les liens mailto"));
}

// The longest single argument that the system hands to a program: 32 pages, its closing
// NUL included.
qsizetype longestArgument()
{
    return 32 * qsizetype(::sysconf(_SC_PAGESIZE)) - 1;
}

bool isSchemeCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'+' || c == u'-' || c == u'.';
}

} // namespace

QString withLowerCaseScheme(const QString &link)
{
    const qsizetype colon = link.indexOf(u':');
    if (colon <= 0)
        return link;
    const QStringView scheme = QStringView(link).left(colon);
    if (!std::all_of(scheme.begin(), scheme.end(), isSchemeCharacter))
        return link;
    return scheme.toString().toLower() + link.mid(colon);
}

void openWithDesktop(const QString &link)
{
    const QString argument = withLowerCaseScheme(link);
    // Such a link would fail to start xdg-open as if there were none.
    if (argument.toUtf8().size() > longestArgument()) {
        showErrorBox(QStringLiteral("Le message est trop long pour être transmis au programme "
                                    "de messagerie : raccourcissez le message ou la signature"));
        return;
    }
    // Not parented: a mail program started through it must outlive the window.
    auto *process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({argument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Its own session, so that closing the terminal that started us leaves it alone.
    process->setChildProcessModifier([] { ::setsid(); });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         reportNoMailProgram();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process](int status, QProcess::ExitStatus exit) {
                         process->deleteLater();
                         if (exit == QProcess::NormalExit && status == noMethodAvailable)
                             reportNoMailProgram();
                     });
    process->start();
}

} // namespace platform
