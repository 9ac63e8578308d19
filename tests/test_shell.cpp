#include "platform/shell.h"
#include "recording_xdg_open.h"
#include "test_support.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(ShellHandOff, givesTheLinkAsOneUnchangedArgumentWithASmallScheme)
{
    RecordingXdgOpen xdgOpen;
    DialogRecorder dialogs;
    const QString link = QStringLiteral("MAILTO:a@b.test?SUBJECT=Q&A; $(touch x) `id` \"'é&BODY=x");
    platform::openWithDesktop(link);
    ASSERT_TRUE(xdgOpen.waitForCall());
    EXPECT_EQ(xdgOpen.argumentCount(), 1);
    EXPECT_EQ(QString::fromUtf8(xdgOpen.argument()),
              QStringLiteral("mailto:a@b.test?SUBJECT=Q&A; $(touch x) `id` \"'é&BODY=x"));
    QTest::qWait(100);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(ShellHandOff, saysSoWhenNoProgramHandlesMailtoLinks)
{
    RecordingXdgOpen xdgOpen(3);
    DialogRecorder dialogs;
    platform::openWithDesktop(QStringLiteral("MAILTO:a@b.test"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.empty(); }, 5000));
    EXPECT_EQ(dialogs.messages.front().icon, platform::DialogIcon::Error);
    EXPECT_TRUE(dialogs.messages.front().text.contains(QStringLiteral("mailto")));
}

TEST(ShellHandOff, saysSoWhenXdgOpenIsMissing)
{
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
