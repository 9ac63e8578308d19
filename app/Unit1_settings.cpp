#include "app/Unit1.h"

#include "platform/file_names.h"
#include "support/vx32_ini.h"

namespace {

// What the load has read, kept on the window itself. A load that stopped early leaves
// them unset, and the save then keeps the stored values it never read instead of
// replacing them with empty ones.
const char addressPathRead[] = "quorvaneAddressPathRead";
const char subjectListRead[] = "quorvaneSubjectListRead";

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

    panel_SIGN->setFixedHeight(
        ReadIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), panel_SIGN->height()));

    FILES.LISTE_EMAILS =
        ReadIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), FILES.LISTE_EMAILS);
    setProperty(addressPathRead, true);

    const QString name = platform::extractFileName(FILES.LISTE_EMAILS);
    if (!name.isEmpty())
        panel_emails->setCaption(name);

    FILES.SUBJECT = subjectListPath();
    if (platform::fileExists(FILES.SUBJECT)) {
        ComboObjet->loadItemsFromFile(FILES.SUBJECT);
        CHARGE_MAILExecute();
    }
    setProperty(subjectListRead, true);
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
    WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), panel_SIGN->height());
    // A path set by a drop was chosen by the user during this run: it counts as read.
    if (property(addressPathRead).toBool() || !FILES.LISTE_EMAILS.isEmpty())
        WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), FILES.LISTE_EMAILS);
    // A list that does not exist holds nothing to lose.
    const QString subjects = subjectListPath();
    if (property(subjectListRead).toBool() || !platform::fileExists(subjects))
        ComboObjet->saveItemsToFile(subjects);
}
