#include "app/Unit1.h"

#include "platform/core/file_names.h"
#include "support/vx32_ini.h"

namespace {

QString subjectListPath()
{
    return GetAppDir() + QStringLiteral("OBJETS.TXT");
}

} // namespace

void TForm1::FormCreate()
{
    INI_GETExecute();
}

void TForm1::INI_GETExecute()
{
    // Without a stored geometry the window system places the window, as it does any new
    // window; applying the current geometry again only keeps the size within the screen.
    const bool geometryStored =
        !ReadIniString(GetAppName(false), objectName(), QString()).isEmpty();
    LoadFormPos(this);
    if (!geometryStored)
        setAttribute(Qt::WA_Moved, false);

    // The panel gets as much of the stored height as the window holds: the window's size is
    // the stored geometry's alone.
    panel_SIGN->setSizedLength(ReadIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"),
                                              panel_SIGN->sizedLength()));

    FILES.LISTE_EMAILS =
        ReadIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), FILES.LISTE_EMAILS);
    m_addressPathRead = true;

    const QString name = platform::extractFileName(FILES.LISTE_EMAILS);
    if (!name.isEmpty())
        panel_emails->setCaption(name);

    FILES.SUBJECT = subjectListPath();
    if (platform::fileExists(FILES.SUBJECT)) {
        ComboObjet->loadItemsFromFile(FILES.SUBJECT);
        CHARGE_MAILExecute();
    }
    m_subjectListRead = true;
}

void TForm1::FormShow()
{
    if (platform::fileExists(FILES.LISTE_EMAILS))
        JvCheckListBox1->loadFromFile(FILES.LISTE_EMAILS);
    if (ComboObjet->count() > 0) {
        ComboObjet->setText(ComboObjet->item(0));
        ComboObjet->setItemIndex(0);
        CHARGE_MAILExecute();
    }
}

void TForm1::FormClose()
{
    INI_SAVEExecute();
}

void TForm1::INI_SAVEExecute()
{
    SaveFormPos(this);
    // The height the user sees, also when a stored or dragged one did not fit the window.
    WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), panel_SIGN->height());
    // A path set by a drop was chosen by the user during this run: it counts as read.
    if (m_addressPathRead || !FILES.LISTE_EMAILS.isEmpty())
        WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), FILES.LISTE_EMAILS);
    // A list that does not exist holds nothing to lose.
    const QString subjects = subjectListPath();
    if (m_subjectListRead || !platform::fileExists(subjects))
        ComboObjet->saveItemsToFile(subjects);
}
