#include "app/Unit1.h"

#include "platform/core/file_names.h"
#include "platform/gui/dialogs.h"

namespace {

constexpr QChar Tab(9);

} // namespace

void TForm1::Memo_MSGKeyPress(QChar &Key)
{
    if (Key != Tab)
        return;
    // Consumed first, so that no Tab is typed even when the save fails.
    Key = QChar();
    MSG_SAVEExecute();
    platform::messageDlg(QStringLiteral("Message enregistré !"), mtCustom);
    Memo_SIGN->setFocus();
}

void TForm1::Memo_SIGNKeyPress(QChar &Key)
{
    if (Key != Tab)
        return;
    Key = QChar();
    SIGN_SAVEExecute();
    platform::messageDlg(QStringLiteral("Signature enregistrée!"), mtCustom);
    btn_SEND->setFocus();
}

void TForm1::panel_msgButtonClick(CaptionPanel::CaptionButton Button)
{
    if (Button == CaptionPanel::capRestore)
        MSG_SAVEExecute();
}

void TForm1::panel_SIGNButtonClick(CaptionPanel::CaptionButton Button)
{
    if (Button == CaptionPanel::capRestore)
        SIGN_SAVEExecute();
}

void TForm1::FileList_SIGNChange()
{
    // Nothing selected (an empty list, a listing just read) gives an empty name; a file
    // removed since the listing was read is passed over silently.
    const QString FileName = FileList_SIGN->fileName();
    if (!platform::fileExists(FileName))
        return;
    Memo_SIGN->loadFromFile(FileName);
}

void TForm1::Raffraichir2Click()
{
    FileList_SIGN->readListing();
}

void TForm1::drop_SIGNDrop(const QStringList &Value)
{
    // Whatever its extension, the first file is taken as the signature text.
    if (Value.isEmpty())
        return;
    Memo_SIGN->loadFromFile(Value.first());
}
