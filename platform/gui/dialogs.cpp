/*
 * Routes message boxes and one-line input dialogs through one answerer pointer: when one is set,
 * showMessageBox and inputQuery hand it the request; otherwise execMessageBox and execInputQuery
 * build and show the real Qt dialogs. messageDlg turns a dialog type into a request's title and
 * icon before that choice. The input dialog's field is held to one line and widened to fit its
 * value.
 */
#include "platform/gui/dialogs.h"

#include "platform/core/program_path.h"
#include "platform/gui/one_line_field.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace platform {
namespace {

// Consulted at each call, so setting or clearing it takes effect on the next dialog; null until
// setDialogAnswerer is called, and not owned here.
DialogAnswerer *answerer = nullptr;

QMessageBox::Icon messageBoxIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Warning:
        return QMessageBox::Warning;
    case DialogIcon::Error:
        return QMessageBox::Critical;
    case DialogIcon::Information:
        return QMessageBox::Information;
    case DialogIcon::Question:
        return QMessageBox::Question;
    // None leaves the switch and falls to NoIcon below.
    case DialogIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Wide enough to show an address line of 60 characters whole, and a longer value given
// too as far as the screen allows.
void widenForLine(QLineEdit *edit, const QString &value)
{
    edit->ensurePolished();
    const QFontMetrics metrics = edit->fontMetrics();
    // The field's own size hint is the frame and margins around 17 "x".
    const int around = edit->sizeHint().width() - 17 * metrics.horizontalAdvance(u'x');
    // With an average character of 7 pixels and a value 500 pixels wide, text is max(420, 500) =
    // 500, and width is around + 500 + 7.
    const int text = std::max(60 * metrics.averageCharWidth(), metrics.horizontalAdvance(value));
    int width = around + text + metrics.averageCharWidth();
    // With no primary screen there is no cap; otherwise three quarters of its free width, 1440 on
    // a 1920-pixel screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() * 3 / 4);
    edit->setMinimumWidth(width);
}

} // namespace

void setDialogAnswerer(DialogAnswerer *newAnswerer)
{
    answerer = newAnswerer;
}

bool showMessageBox(const MessageBoxRequest &request)
{
    return answerer ? answerer->messageBox(request) : execMessageBox(request);
}

std::optional<QString> inputQuery(const InputQueryRequest &request)
{
    return answerer ? answerer->inputQuery(request) : execInputQuery(request);
}

bool messageDlg(const QString &text, TMsgDlgType type, bool withCancel)
{
    // Title empty and no icon until the type picks them; mtCustom sets only the title.
    MessageBoxRequest request{QString(), text, DialogIcon::None, withCancel};
    switch (type) {
    case mtWarning:
        request.title = QStringLiteral("Avertissement");
        request.icon = DialogIcon::Warning;
        break;
    case mtError:
        request.title = QStringLiteral("Erreur");
        request.icon = DialogIcon::Error;
        break;
    case mtInformation:
        request.title = QStringLiteral("Informations");
        request.icon = DialogIcon::Information;
        break;
    case mtConfirmation:
        request.title = QStringLiteral("Confirmer");
        request.icon = DialogIcon::Question;
        break;
    case mtCustom:
        request.title = applicationTitle();
        break;
    }
    return showMessageBox(request);
}

bool execMessageBox(const MessageBoxRequest &request)
{
    QMessageBox box(messageBoxIcon(request.icon), request.title, QString());
    box.setTextFormat(request.textFormat);
    box.setText(request.text);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    // Without Annuler, Esc clicks OK, so the box answers true.
    QPushButton *escape = ok;
    if (request.withCancel)
        escape = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(escape);
    box.exec();
    // With Annuler, Esc clicks it, so false.
    return box.clickedButton() == ok;
}

std::optional<QString> execInputQuery(const InputQueryRequest &request)
{
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    // When the dialog's label is found, its prompt is shown as plain text.
    if (auto *prompt = dialog.findChild<QLabel *>())
        prompt->setTextFormat(Qt::PlainText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    // Typing stops at 255 characters and at a line break; the value given is shown whole,
    // never cut.
    auto *edit = dialog.findChild<QLineEdit *>();
    if (edit)
        edit->setMaxLength(std::max<int>(255, request.value.size()));
    dialog.setTextValue(request.value);
    if (edit) {
        makeOneLine(edit);
        widenForLine(edit, request.value);
    }
    // Annuler or closing the dialog gives nothing; otherwise the edited text.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace platform
