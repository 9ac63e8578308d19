#pragma once

#include <QString>
#include <Qt>

#include <optional>

// The platform's dialog types: each chooses a message dialog's title and icon.
enum TMsgDlgType
{
    mtWarning,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom
};

namespace platform {

enum class DialogIcon
{
    None,
    Warning,
    Error,
    Information,
    Question
};

// One modal message box, as the user meets it.
struct MessageBoxRequest
{
    QString title;
    QString text;
    DialogIcon icon = DialogIcon::None;
    // "OK" and "Annuler" (Esc and the title bar's close answer "Annuler"); else "OK" alone.
    bool withCancel = false;
    // The program's texts quote file names, subjects and settings as they stand: a tag in
    // one of them is shown as typed, never as markup.
    Qt::TextFormat textFormat = Qt::PlainText;
};

// The one-line input dialog: "OK" and "Annuler", at most 255 typed characters; its field
// takes pasted or dropped text up to the first line break. Its prompt is plain text.
struct InputQueryRequest
{
    QString title;
    QString prompt;
    QString value;
};

// Every modal dialog of the program goes through this seam. Tests set an answerer
// so that no person is needed; without one the real dialogs are shown.
class DialogAnswerer
{
public:
    virtual ~DialogAnswerer() = default;
    // True for "OK".
    virtual bool messageBox(const MessageBoxRequest &request) = 0;
    // The edited value for "OK", nothing for "Annuler".
    virtual std::optional<QString> inputQuery(const InputQueryRequest &request) = 0;
};

void setDialogAnswerer(DialogAnswerer *answerer);

// True when the box was closed with "OK".
bool showMessageBox(const MessageBoxRequest &request);
std::optional<QString> inputQuery(const InputQueryRequest &request);

// The platform's message dialog: its title and icon follow the type ("Avertissement",
// "Erreur", "Informations", "Confirmer", and for mtCustom the application's title
// without an icon). True when closed with "OK".
bool messageDlg(const QString &text, TMsgDlgType type, bool withCancel = false);

// The real dialogs, shown when no answerer is set.
bool execMessageBox(const MessageBoxRequest &request);
std::optional<QString> execInputQuery(const InputQueryRequest &request);

} // namespace platform
