/*
 * Checks the message, confirmation, error and input dialogs both as real Qt dialogs and through
 * DialogRecorder. whenDialogOpens is given a callback before each blocking dialog call, which lets
 * the test press a key, close the dialog or read its widgets while it is open. DialogRecorder
 * keeps each message's title, icon, text and whether it had a Cancel button, and answers
 * confirmations from messageAnswers.
 */
#include "platform/core/program_path.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "support/vx32_Dialogs.h"
#include "test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Queues one key press for the dialog that opens next, so call it just before the dialog call it
// is meant for.
void press(Qt::Key key)
{
    whenDialogOpens([key](QWidget *dialog) { QTest::keyClick(dialog, key); });
}

} // namespace

TEST(RealDialogs, messageAlwaysTrueHowEverClosed)
{
    // DlgMessage returns true whether the box is closed by Return, by Escape or through the
    // window's close.
    press(Qt::Key_Return);
    EXPECT_TRUE(DlgMessage(QStringLiteral("Extension TXT uniquement"), mtWarning));
    press(Qt::Key_Escape);
    EXPECT_TRUE(DlgMessage(QStringLiteral("Extension TXT uniquement"), mtWarning));
    whenDialogOpens([](QWidget *dialog) { dialog->close(); });
    EXPECT_TRUE(DlgMessage(QStringLiteral("Extension TXT uniquement"), mtWarning));
}

TEST(RealDialogs, confirmTrueOnlyForOk)
{
    // DlgConfirm returns true for Return, which triggers the default OK, and false for Escape or a
    // plain close.
    press(Qt::Key_Return);
    EXPECT_TRUE(DlgConfirm(QStringLiteral("Supprimer ?"), mtConfirmation));
    press(Qt::Key_Escape);
    EXPECT_FALSE(DlgConfirm(QStringLiteral("Supprimer ?"), mtConfirmation));
    whenDialogOpens([](QWidget *dialog) { dialog->close(); });
    EXPECT_FALSE(DlgConfirm(QStringLiteral("Supprimer ?"), mtConfirmation));
}

TEST(RealDialogs, confirmShowsTitleTextAndFrenchButtons)
{
    // The double space and the CRLF blank line must be shown exactly as given.
    const QString text = QStringLiteral("Envoyer  \r\n\r\nRéunion");
    QString title, shown;
    QStringList buttons;
    QString defaultButton;
    whenDialogOpens([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        title = box->windowTitle();
        shown = box->text();
        for (auto *button : box->findChildren<QPushButton *>())
            buttons << button->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    DlgConfirm(text, mtConfirmation);
    EXPECT_EQ(title, QStringLiteral("Confirmer"));
    EXPECT_EQ(shown, text);
    // Button texts are sorted before comparing, since findChildren gives no layout order.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("OK")}));
    EXPECT_EQ(defaultButton, QStringLiteral("OK"));
}

TEST(RealDialogs, inputQueryReturnsTypedTextUpTo255Characters)
{
    // The field takes at most 255 typed characters, so of 300 typed, 255 remain; after that,
    // Escape makes inputQuery return no value rather than an empty string.
    whenDialogOpens([](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, QString(300, u'x'));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    const auto typed = platform::inputQuery(
        {QStringLiteral("Corriger"), QStringLiteral("EMAIL"), QStringLiteral("a")});
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(*typed, QString(255, u'x'));

    press(Qt::Key_Escape);
    EXPECT_FALSE(platform::inputQuery(
                     {QStringLiteral("Rechercher"), QStringLiteral("Entrez un nom"), QString()})
                     .has_value());
}

TEST(RealDialogs, inputQueryKeepsALongValueWhole)
{
    const QString longLine(400, u'a');
    // A 400-character starting value accepted unchanged comes back whole, so the 255 limit applies
    // to typing only.
    press(Qt::Key_Return);
    EXPECT_EQ(platform::inputQuery({QStringLiteral("Corriger"), QStringLiteral("EMAIL"), longLine}),
              longLine);
}

TEST(RealDialogs, inputQueryShowsAnAddressLineOf60CharactersWhole)
{
    // As a list holds them, and after "Tout en Majuscules", whose capitals are wider.
    const QString line =
        QStringLiteral("Service Achats Région Sud-Ouest <achats.sudouest@exemple.fr>");
    ASSERT_EQ(line.size(), 60);
    for (const QString &value : {line, line.toUpper()}) {
        int scrolledBy = -1;
        bool caretInside = false;
        whenDialogOpens([&](QWidget *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>();
            // Painting scrolls a field too narrow, to keep the caret in view.
            const auto caret = [edit] {
                edit->repaint();
                return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            };
            edit->home(false);
            const int start = caret().center().x();
            edit->end(false);
            // If the field never scrolled, the caret's x at the end equals its x at home plus the
            // text's width, giving 0. A field too narrow for the line would have scrolled and
            // given a non-zero value.
            scrolledBy =
                start + edit->fontMetrics().horizontalAdvance(value) - caret().center().x();
            caretInside = edit->rect().contains(caret());
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        platform::inputQuery({QStringLiteral("Corriger"), QStringLiteral("EMAIL"), value});
        EXPECT_EQ(scrolledBy, 0) << value.toStdString();
        EXPECT_TRUE(caretInside) << value.toStdString();
    }
}

TEST(MessageDialogTypes, chooseTitleAndIcon)
{
    DialogRecorder dialogs;
    const struct
    {
        TMsgDlgType type;
        QString title;
        platform::DialogIcon icon;
    } cases[] = {
        {mtWarning, QStringLiteral("Avertissement"), platform::DialogIcon::Warning},
        {mtError, QStringLiteral("Erreur"), platform::DialogIcon::Error},
        {mtInformation, QStringLiteral("Informations"), platform::DialogIcon::Information},
        {mtConfirmation, QStringLiteral("Confirmer"), platform::DialogIcon::Question},
        {mtCustom, platform::applicationTitle(), platform::DialogIcon::None},
    };
    for (const auto &c : cases) {
        DlgMessage(QStringLiteral("texte"), c.type);
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.messages.back().title, c.title);
        EXPECT_EQ(dialogs.messages.back().icon, c.icon);
        EXPECT_FALSE(dialogs.messages.back().withCancel);
    }
    dialogs.messageAnswers = {false};
    EXPECT_FALSE(DlgConfirm(QStringLiteral("?"), mtConfirmation));
    EXPECT_TRUE(dialogs.messages.back().withCancel);
}

TEST(RealDialogs, showTheirTextsAsPlainTextTagsAndAll)
{
    const QString tagged = QStringLiteral("<b>BIG</b><br>x");
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    whenDialogOpens([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        format = box->textFormat();
        shown = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Markup in an error box is shown literally, and errorBoxText adds its period after the
    // closing x.
    platform::showErrorBox(tagged);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, tagged + u'.');

    format = Qt::RichText;
    whenDialogOpens([&](QWidget *dialog) {
        const QLabel *prompt = dialog->findChild<QLabel *>();
        format = prompt->textFormat();
        shown = prompt->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // An input prompt shows its markup literally too, with no period added.
    platform::inputQuery({QStringLiteral("Corriger"), tagged, QString()});
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, tagged);
}

TEST(RealDialogs, inputQueryTakesAPasteUpToItsFirstLineBreakAndTheValueGivenWhole)
{
    // A line read from a file may hold a line separator: it is shown and returned as given.
    const QString given = QStringLiteral("Ann\u2028Bis <ann@exemple.test>");
    press(Qt::Key_Return);
    EXPECT_EQ(platform::inputQuery({QStringLiteral("Corriger"), QStringLiteral("EMAIL"), given}),
              given);

    // Pasting a CRLF-separated text over the selected starting value keeps only its first line.
    QGuiApplication::clipboard()->setText(QStringLiteral("Paie\r\nSud"));
    whenDialogOpens([](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(platform::inputQuery({QStringLiteral("Corriger"), QStringLiteral("EMAIL"), given}),
              QStringLiteral("Paie"));
}
