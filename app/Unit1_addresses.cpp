#include "app/Unit1.h"

#include "app/extract_email.h"
#include "platform/core/ini_file.h"
#include "platform/core/letter_case.h"
#include "platform/gui/check_list_box.h"
#include "platform/gui/dialogs.h"
#include "support/vx32_Dialogs.h"
#include "support/vx32_ini.h"

namespace {

// The name ends in a dot and T, X, T in any ASCII case: then its last dot has no "/"
// after it, so that part is its extension.
bool isAddressListFileName(const QString &name)
{
    return platform::asciiUpper(name).endsWith(QLatin1String(".TXT"));
}

} // namespace

void TForm1::JvCheckListBox1Click()
{
    const int index = JvCheckListBox1->itemIndex();
    if (index == -1)
        return;
    QString address = ExtractEmail(JvCheckListBox1->item(index));
    if (address.isEmpty())
        address = QStringLiteral("*** EMAIL Non Conforme *** (F2)");
    panel_emails->setCaption(address);
    btn_SEND->setText(QStringLiteral("Envoyer à\r\n\r\n") + address);
}

void TForm1::JvDragDrop1Drop(const QStringList &Value)
{
    // Only the first name counts, even when it is refused.
    if (Value.isEmpty())
        return;
    const QString name = Value.front();
    if (!isAddressListFileName(name)) {
        DlgMessage(QStringLiteral("Extension TXT uniquement"), mtWarning);
        return;
    }
    // A path that the settings could never store (a line break in it) is refused before
    // anything changes, with the error its storing would give; else every later settings
    // save would fail on it and the window could not be closed.
    platform::IniFile(GetIniFileName()).checkValue(name);
    // The path is taken only once its lines are in: a file that cannot be read changes
    // nothing.
    JvCheckListBox1->loadFromFile(name);
    FILES.LISTE_EMAILS = name;
    WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), name, QString());
}

void TForm1::Enregistrerlesmodifications1Click()
{
    JvCheckListBox1->saveToFile(FILES.LISTE_EMAILS);
}

void TForm1::mnu_EMAILS_editClick()
{
    const int index = JvCheckListBox1->itemIndex();
    if (index == -1)
        return;
    const std::optional<QString> corrected = platform::inputQuery(
        {QStringLiteral("Corriger"), QStringLiteral("EMAIL"), JvCheckListBox1->item(index)});
    if (!corrected)
        return;
    JvCheckListBox1->setItem(index, *corrected);
    Enregistrerlesmodifications1Click();
    JvCheckListBox1Click();
}
