/*
 * Checks how the main window looks right after start(): its object name, title and icon sizes, the
 * sizes of panels and buttons, captions, tooltips and title colours, the menu texts with their
 * shortcuts and image indexes, the order of the menu and popup entries, the drop targets and the
 * action categories. Each test starts the window itself and only reads properties, so no test
 * depends on another's state. Tables of expected values are walked in loops, and each entry's
 * caption or hint is streamed into the failure message so that a mismatch names its entry.
 */
#include "platform/gui/check_list_box.h"
#include "platform/gui/file_drop.h"
#include "window_fixture.h"

#include <QLabel>
#include <QMenuBar>

using LayoutTest = WindowTest;

TEST_F(LayoutTest, firstStartHasTheLayoutsSizesAndCaptions)
{
    start();
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvane : Ombrix 2020 : (v 0.20.3)"));
    // The window icon must offer six sizes.
    EXPECT_EQ(form->windowIcon().availableSizes().size(), 6);
    // Only the central widget is compared, so the menu bar and the window frame are not part of
    // the 839 by 467 size.
    EXPECT_EQ(form->centralWidget()->size(), QSize(839, 467));
    EXPECT_EQ(form->panel_emails->width(), 281);
    EXPECT_EQ(form->panel_SIGN->height(), 98);
    EXPECT_EQ(form->panel_objet->height(), 136);
    EXPECT_EQ(form->Panel2->height(), 25);
    EXPECT_EQ(form->btn_NEXT->width(), 48);
    EXPECT_EQ(form->btn_SEND->height(), 58);
    EXPECT_EQ(form->FileList_SIGN->width(), 132);
    EXPECT_EQ(form->panel_emails->caption(),
              QStringLiteral("Déposer ici le fichier \"EMAILS.TXT\""));
}

TEST_F(LayoutTest, controlsCarryTheirCaptionsHintsAndColours)
{
    start();
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Chercher"));
    EXPECT_EQ(form->btn_NEXT->text(), QStringLiteral("Suivant"));
    EXPECT_EQ(form->btn_SEND->text(), QStringLiteral("Envoyer"));
    EXPECT_TRUE(form->btn_SEND->isDefault());
    EXPECT_TRUE(form->btn_SEND->font().bold());
    EXPECT_EQ(form->btn_SEND->font().pointSize(), 10);
    EXPECT_TRUE(form->ComboObjet->font().bold());
    const struct
    {
        QWidget *control;
        const char *hint;
    } hints[] = {
        {form->Edit1, "Entrez tout ou partie du nom (TAB = Suivant)"},
        {form->btn_SEND, "Envoyer le message"},
        {form->JvCheckListBox1, "Listes des EMAILS"},
        {form->ComboObjet, "Chisissez ou créez un Objet pour le message"},
        {form->FileList_SIGN, "Choisissez un modèle de signature pour ce message"},
    };
    // Hints are stored as UTF-8 literals, so each is turned into a QString with fromUtf8 before
    // the compare. The hint itself labels any failure.
    for (const auto &h : hints)
        EXPECT_EQ(h.control->toolTip(), QString::fromUtf8(h.hint)) << h.hint;
    EXPECT_EQ(form->panel_objet->caption(),
              QStringLiteral("Choisisez ou créez un Objet pour l'EMAIL"));
    EXPECT_EQ(form->panel_objet->titleColor(), QColor(0, 128, 255));
    EXPECT_EQ(form->JvCaptionPanel1->caption(), QStringLiteral("Rédigez votre message"));
    EXPECT_EQ(form->panel_msg->caption(), QStringLiteral("Messages"));
    EXPECT_EQ(form->panel_msg->titleColor(), QColor(128, 128, 64));
    EXPECT_EQ(form->panel_msg->titleSide(), CaptionPanel::TitleRight);
    EXPECT_TRUE(form->panel_msg->hasRestoreButton());
    EXPECT_EQ(form->panel_SIGN->caption(), QStringLiteral("Signatures"));
    EXPECT_EQ(form->panel_SIGN->titleColor(), QColor(0, 128, 0));
    EXPECT_TRUE(form->panel_SIGN->hasRestoreButton());
    EXPECT_EQ(form->panel_SIGN->sizingEdge(), CaptionPanel::SizeTopBorder);
    EXPECT_EQ(form->panel_emails->sizingEdge(), CaptionPanel::SizeRightBorder);
    EXPECT_FALSE(form->panel_emails->hasRestoreButton());
    EXPECT_EQ(form->FileList_SIGN->mask(), QStringLiteral("*.SIGNX"));
}

TEST_F(LayoutTest, menusShowFrenchShortcutsAndImages)
{
    start();
    const struct
    {
        QAction *item;
        const char *caption;
        const char *shortcut;
        // -1 stands for an item that has no image.
        int image;
    } items[] = {
        {form->INISAVE1, "Enregistrer la configuration", "Ctrl+W", 0},
        {form->Quitter1, "&Quitter", "Ctrl+Q", 1},
        {form->Raffraichir1, "Raffraichir", "F5", -1},
        {form->Rechercher1, "Rechercher", "Ctrl+F", 4},
        {form->MenuItem1, "Supprimer l'email", "Ctrl+Suppr", 2},
        {form->mnu_EMAILS_edit, "Corriger l'email", "F2", 6},
        {form->rier1, "Trier", "Ctrl+T", -1},
        {form->Majuscules1, "Tout en Majuscules", "Ctrl+M", -1},
        {form->Minuscules1, "Tout en Minuscules", "Ctrl+N", -1},
        {form->Supprimerlesetles1, "Supprimer les < et les >", "", -1},
        {form->Enregistrerlesmodifications1, "Enregistrer les modifications", "Ctrl+S", 0},
        {form->Supprimer1, "Supprimer", "", 2},
        {form->Raffraichir2, "Raffraichir", "", -1},
        {form->MAILTO, "Envoyer", "", 3},
        {form->CHARGE_MAIL, "CHARGE_MAIL", "", 7},
    };
    for (const auto &i : items) {
        EXPECT_EQ(i.item->text(), QString::fromUtf8(i.caption));
        // NativeText gives the shortcut in its translated display form, which is why Ctrl+Delete
        // is expected as "Ctrl+Suppr". Items with no shortcut compare against the empty string.
        EXPECT_EQ(i.item->shortcut().toString(QKeySequence::NativeText),
                  QString::fromUtf8(i.shortcut))
            << i.caption;
        // An item without an imageIndex property counts as -1, so it matches the table's -1
        // entries.
        EXPECT_EQ(i.item->property("imageIndex").isValid() ? i.item->property("imageIndex").toInt()
                                                           : -1,
                  i.image)
            << i.caption;
    }
    // The menu bar has one top-level entry. The Fichier menu holds save, a separator and quit, in
    // that order.
    ASSERT_EQ(form->MainMenu1->actions().size(), 1);
    EXPECT_EQ(form->Fichier1->title(), QStringLiteral("Fichier"));
    const auto fileItems = form->Fichier1->actions();
    ASSERT_EQ(fileItems.size(), 3);
    EXPECT_EQ(fileItems[0], form->INISAVE1);
    EXPECT_TRUE(fileItems[1]->isSeparator());
    EXPECT_EQ(fileItems[2], form->Quitter1);
    QStringList popup;
    // Separators become "-" and other items become their object names, so the joined string fixes
    // both the order of the address-list popup and where each separator sits.
    for (QAction *item : form->Popup_ListeEmails->actions())
        popup << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
    EXPECT_EQ(popup.join(u' '),
              QStringLiteral("Raffraichir1 - Rechercher1 MenuItem1 mnu_EMAILS_edit - rier1 "
                             "Majuscules1 Minuscules1 Supprimerlesetles1 - "
                             "Enregistrerlesmodifications1"));
    // Each of the two other popups holds exactly one item.
    EXPECT_EQ(form->Popup_SUBJECTS->actions(), QList<QAction *>{form->Supprimer1});
    EXPECT_EQ(form->Popup_FileSIGN->actions(), QList<QAction *>{form->Raffraichir2});
}

TEST_F(LayoutTest, dropsReachTheAddressListAndSignatureOnly)
{
    start();
    // A drop on JvDragDrop1 goes to the address list and a drop on drop_SIGN goes to the signature
    // editor, while dropMessage has no target at all.
    EXPECT_EQ(form->JvDragDrop1->dropTarget(), form->JvCheckListBox1);
    EXPECT_EQ(form->drop_SIGN->dropTarget(), form->Memo_SIGN);
    EXPECT_EQ(form->dropMessage->dropTarget(), nullptr);
}

TEST_F(LayoutTest, actionsBelongToTheirCategories)
{
    start();
    const struct
    {
        QAction *action;
        const char *category;
    } actions[] = {
        {form->FichierFileExit1, "Fichier"},
        {form->MAILTO, "MAIL"},
        {form->INI_GET, "INI"},
        {form->INI_SAVE, "INI"},
        {form->CHARGE_MAIL, "MAIL"},
        {form->SIGN_SAVE, "Fichier"},
        {form->MSG_SAVE, "Fichier"},
        {form->SAUVE_MAIL, "MAIL"},
    };
    for (const auto &a : actions) {
        // The category is read from a dynamic property, so an action that lacks the property
        // compares as an empty string and fails.
        EXPECT_EQ(a.action->property("category").toString(), QString::fromUtf8(a.category));
        EXPECT_TRUE(a.action->isEnabled());
        // None of these actions has a shortcut of its own. The Ctrl+W and Ctrl+Q shown in the
        // menus belong to the menu items INISAVE1 and Quitter1.
        EXPECT_TRUE(a.action->shortcut().isEmpty());
    }
    // FichierFileExit1 carries the same "&Quitter" caption as the Quitter1 menu item.
    EXPECT_EQ(form->FichierFileExit1->text(), QStringLiteral("&Quitter"));
}
