#pragma once

#include "platform/gui/caption_panel.h"
#include "ui_Unit1.h"

#include <QMainWindow>

class FileDrop;

// The current files: the address list's path, and the current subject with its message
// and signature files (before the first subject is loaded, SUBJECT holds the path of the
// subject list).
struct TFILES
{
    QString LISTE_EMAILS;
    QString SUBJECT;
    QString Msg;
    QString SIGN;
};

extern TFILES FILES;

// The main window: the address list on the left, the subject, message and signature on
// the right. Its controls come from Unit1.ui; its handlers are split over Unit1_*.cpp by
// concern. Handlers run as events of the application's dispatch, so that an error they
// raise is shown in the error box and the program goes on.
class TForm1 : public QMainWindow, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Non-visual components: the receivers of files dropped on the address list, on the
    // signature editor, and one attached to no control.
    FileDrop *JvDragDrop1;
    FileDrop *drop_SIGN;
    FileDrop *dropMessage;

    // Settings load and save.
    void FormCreate();
    void INI_GETExecute();
    void FormShow();
    void FormClose();
    void INI_SAVEExecute();

    // Subjects and their files.
    void CHARGE_MAILExecute();
    void SAUVE_MAILExecute();
    void MSG_SAVEExecute();
    void SIGN_SAVEExecute();
    void ComboObjetClick();
    void ComboObjetExit();
    void Supprimer1Click();

    // Message and signature editors.
    void Memo_MSGKeyPress(QChar &Key);
    void Memo_SIGNKeyPress(QChar &Key);
    void panel_msgButtonClick(CaptionPanel::CaptionButton Button);
    void panel_SIGNButtonClick(CaptionPanel::CaptionButton Button);
    void FileList_SIGNChange();
    void Raffraichir2Click();
    void drop_SIGNDrop(const QStringList &Value);

    // Address list and recipient.
    void JvCheckListBox1Click();
    void JvDragDrop1Drop(const QStringList &Value);
    void Enregistrerlesmodifications1Click();
    void mnu_EMAILS_editClick();

    // Address-list search.
    void Edit1Change();
    void Edit1KeyPress(QChar &Key);
    void btn_NEXTClick();
    void FormKeyPress(QChar &Key);
    void Rechercher1Click();

    // Sending.
    void MAILTOExecute();

    // Address-list editing commands.
    void MenuItem1Click();
    void rier1Click();
    void Majuscules1Click();
    void Minuscules1Click();
    void Supprimerlesetles1Click();
    void Raffraichir1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createDropTargets();
    void createPopupMenus();
    void connectEvents();
    void linkSendButtonToAction();
    // Tab, Shift+Tab, the arrows, Enter and Esc are declined as dialog keys: they never
    // move the focus nor press a button, and reach the focused control as ordinary keys.
    // True when the key must go no further.
    bool CMDialogKey(QWidget *focused, int key) const;
    bool handleCharacter(QWidget *focused, QChar &Key);

    bool m_shown = false;
    // What the settings load has read. A load that stopped early leaves them unset, and
    // the save then keeps the stored values it never read instead of emptying them.
    bool m_addressPathRead = false;
    bool m_subjectListRead = false;
};
