/*
 * Checks how platform::openWithDesktop hands a link to xdg-open, with RecordingXdgOpen capturing
 * the call and DialogRecorder catching any message box. The hand-off finishes asynchronously, so
 * each test waits with waitForCall or QTest::qWaitFor before it checks anything. The tests cover
 * one unchanged argument with only the scheme lower-cased, error boxes when the handler fails or
 * xdg-open is not on PATH, the withLowerCaseScheme rule, and the byte limit on a link's length.
 */
#include "platform/gui/shell.h"
#include "recording_xdg_open.h"
#include "test_support.h"

#include <QTest>

#include <unistd.h>

#include <gtest/gtest.h>

TEST(ShellHandOff, givesTheLinkAsOneUnchangedArgumentWithASmallScheme)
{
    RecordingXdgOpen xdgOpen;
    DialogRecorder dialogs;
    // Quotes, backticks, $( ), semicolons and ampersands must reach xdg-open byte for byte; only
    // the MAILTO scheme changes case.
    const QString link = QStringLiteral("MAILTO:a@b.test?SUBJECT=Q&A; $(touch x) `id` \"'é&BODY=x");
    platform::openWithDesktop(link);
    ASSERT_TRUE(xdgOpen.waitForCall());
    EXPECT_EQ(xdgOpen.argumentCount(), 1);
    EXPECT_EQ(QString::fromUtf8(xdgOpen.argument()),
              QStringLiteral("mailto:a@b.test?SUBJECT=Q&A; $(touch x) `id` \"'é&BODY=x"));
    // Gives a late error box time to appear, so the empty check that follows means something.
    QTest::qWait(100);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(ShellHandOff, saysSoWhenNoProgramHandlesMailtoLinks)
{
    RecordingXdgOpen xdgOpen(3);
    DialogRecorder dialogs;
    platform::openWithDesktop(QStringLiteral("MAILTO:a@b.test"));
    // The error box may come only after the handler has run, so the event loop is polled for up to
    // five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.empty(); }, 5000));
    EXPECT_EQ(dialogs.messages.front().icon, platform::DialogIcon::Error);
    EXPECT_TRUE(dialogs.messages.front().text.contains(QStringLiteral("mailto")));
}

TEST(ShellHandOff, saysSoWhenXdgOpenIsMissing)
{
    // PATH is put back before the check, so a failed expectation cannot leave it broken for later
    // tests.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    DialogRecorder dialogs;
    platform::openWithDesktop(QStringLiteral("MAILTO:a@b.test"));
    const bool reported = QTest::qWaitFor([&] { return !dialogs.messages.empty(); }, 5000);
    qputenv("PATH", path);
    EXPECT_TRUE(reported);
}

TEST(ShellHandOff, lowerCasesTheSchemeOnly)
{
    // A colon starts a scheme only when the text before it is not empty and has no space, as "a
    // b:c" and ":x" show; otherwise the link is handed unchanged.
    const struct
    {
        const char *link;
        const char *handed;
    } cases[] = {
        {"MAILTO:A@B.TEST?SUBJECT=X", "mailto:A@B.TEST?SUBJECT=X"},
        {"Mailto:x", "mailto:x"},
        {"no scheme here", "no scheme here"},
        {"a b:c", "a b:c"},
        {":x", ":x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::withLowerCaseScheme(QString::fromUtf8(c.link)),
                  QString::fromUtf8(c.handed));
}

TEST(ShellHandOff, linkLongerThanOneArgumentMayBe_isRefusedSayingTheMessageIsTooLong)
{
    // Counted in bytes as the system counts them: "é" takes two.
    const qsizetype longest = 32 * qsizetype(::sysconf(_SC_PAGESIZE)) - 1;
    const QString start = QStringLiteral("MAILTO:a@b.test?SUBJECT=é&BODY=");
    for (const qsizetype extra : {0, 1}) {
        SCOPED_TRACE(extra);
        RecordingXdgOpen xdgOpen;
        DialogRecorder dialogs;
        // Padding is counted in UTF-8 bytes because é takes two. With 4096-byte pages, longest is
        // 131071 and start is 32 bytes, so 131039 letters make the link exactly longest bytes;
        // with extra 1 it is one byte too long.
        const QString link = start + QString(longest + extra - start.toUtf8().size(), u'a');
        platform::openWithDesktop(link);
        if (extra == 0) {
            ASSERT_TRUE(xdgOpen.waitForCall());
            EXPECT_EQ(xdgOpen.argument().size(), longest);
            QTest::qWait(200);
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            // The refused link must not start xdg-open at all, only show the error box.
            EXPECT_FALSE(xdgOpen.waitForCall(300));
            EXPECT_EQ(dialogs.errorTexts(),
                      QStringList{QStringLiteral("Le message est trop long pour être transmis au "
                                                 "programme de messagerie : raccourcissez le "
                                                 "message ou la signature.")});
        }
    }
}
