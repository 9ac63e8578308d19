#include "app/Unit1.h"

#include "app/subject_files.h"
#include "platform/core/file_names.h"
#include "support/vx32_LISTES.h"

namespace {

// Fills the editor from its file, or empties it and creates the file empty.
void LoadOrCreate(Memo *Editor, const QString &FileName)
{
    if (platform::fileExists(FileName)) {
        Editor->loadFromFile(FileName);
    } else {
        Editor->clear();
        Editor->saveToFile(FileName);
    }
}

} // namespace

void TForm1::CHARGE_MAILExecute()
{
    const QString Subject = ComboObjet->text();
    if (Subject.isEmpty())
        return;
    FILES.SUBJECT = Subject;
    const QString Msg = MessageFileName(FILES.SUBJECT);
    const QString Sign = SignatureFileName(FILES.SUBJECT);
    // An editor's file name is set only once the editor holds that file's text: after a
    // failed step the editor may still hold the previous subject's text, and no later save
    // may write it into the new subject's file. A step that fails leaves its name, and the
    // names of the steps after it, empty.
    FILES.Msg.clear();
    FILES.SIGN.clear();
    LoadOrCreate(Memo_MSG, Msg);
    FILES.Msg = Msg;
    LoadOrCreate(Memo_SIGN, Sign);
    FILES.SIGN = Sign;
    if (Memo_MSG->isVisible())
        Memo_MSG->setFocus();
}

void TForm1::SAUVE_MAILExecute()
{
    if (!FILES.Msg.isEmpty())
        Memo_MSG->saveToFile(FILES.Msg);
    if (!FILES.SIGN.isEmpty())
        Memo_SIGN->saveToFile(FILES.SIGN);
}

void TForm1::MSG_SAVEExecute()
{
    Memo_MSG->saveToFile(FILES.Msg);
}

void TForm1::SIGN_SAVEExecute()
{
    Memo_SIGN->saveToFile(FILES.SIGN);
}

void TForm1::ComboObjetClick()
{
    SAUVE_MAILExecute();
    CHARGE_MAILExecute();
}

void TForm1::ComboObjetExit()
{
    ComboAddNew(ComboObjet, QString(), true);
    CHARGE_MAILExecute();
}

void TForm1::Supprimer1Click()
{
    if (ComboObjet->itemIndex() < 0)
        return;
    ComboObjet->deleteSelected();
}
