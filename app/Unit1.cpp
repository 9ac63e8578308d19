/*
 * Builds and wires the main window, and holds the global record of current files that the handler
 * files share. The constructor needs `setupUi` first, because every later step uses the controls
 * it creates. It then adds the file-drop receivers and the context menus, ties the send button to
 * the `MAILTO` action and binds the signals. Each bound handler, the creation event, the first
 * show and the close all run through `Application::dispatch`. An application-wide event filter,
 * installed here and removed in the destructor, sends key presses to the keyboard handlers.
 */
#include "app/Unit1.h"

#include "platform/gui/application.h"
#include "platform/gui/file_drop.h"
#include "platform/gui/list_rows.h"
#include "platform/gui/one_line_field.h"
#include "platform/gui/style.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>

#include <functional>
#include <type_traits>

// Reset by the constructor and shared with the other handler files through the header's extern.
TFILES FILES;

namespace {

// The program's icon, in the six sizes it is drawn at.
QIcon programIcon()
{
    QIcon icon;
    // Each pass adds one resource file at its own size: 32, for example, adds the file ending in
    // "-32.png" as the 32 by 32 image.
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/images/quorvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    // One window per run: the record of current files starts empty with it.
    FILES = TFILES();
    setupUi(this);
    platform::makeOneLine(Edit1);
    setWindowIcon(programIcon());
    // The menu bar's hinted height is added so that the area below it is 467 high: a hint of 22,
    // for example, gives a window of 839 by 489.
    resize(839, 467 + menuBar()->sizeHint().height());
    platform::useTooltipColours(FileList_SIGN);
    platform::useTooltipColours(Memo_SIGN);
    platform::setRowHeight(JvCheckListBox1, 13);
    createDropTargets();
    createPopupMenus();
    linkSendButtonToAction();
    connectEvents();
    // Installed on the whole application, so key presses for any widget pass through `eventFilter`
    // before reaching it. The destructor removes it, so that no event reaches a destroyed window.
    qApp->installEventFilter(this);
    // The creation event runs once every control is built, while the window is hidden.
    Application::dispatch([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::createDropTargets()
{
    JvDragDrop1 = new FileDrop(this);
    JvDragDrop1->setObjectName(QStringLiteral("JvDragDrop1"));
    JvDragDrop1->setDropTarget(JvCheckListBox1);
    drop_SIGN = new FileDrop(this);
    drop_SIGN->setObjectName(QStringLiteral("drop_SIGN"));
    drop_SIGN->setDropTarget(Memo_SIGN);
    dropMessage = new FileDrop(this);
    // This receiver gets no drop target.
    dropMessage->setObjectName(QStringLiteral("dropMessage"));
}

void TForm1::createPopupMenus()
{
    // The address list's shortcuts act only while it has the focus.
    JvCheckListBox1->addActions(Popup_ListeEmails->actions());
    // Qt emits `customContextMenuRequested` only for a control whose context-menu policy is
    // `Qt::CustomContextMenu`. The position it carries is in the control's own coordinates and
    // must be mapped to screen coordinates for `popup`.
    const auto popUpOn = [](QWidget *control, QMenu *menu) {
        connect(control, &QWidget::customContextMenuRequested, menu,
                [control, menu](const QPoint &position) {
                    menu->popup(control->mapToGlobal(position));
                });
    };
    popUpOn(JvCheckListBox1, Popup_ListeEmails);
    popUpOn(ComboObjet, Popup_SUBJECTS);
    popUpOn(FileList_SIGN, Popup_FileSIGN);
}

void TForm1::linkSendButtonToAction()
{
    // The text and icon are copied once; the address click later replaces the text.
    btn_SEND->setText(MAILTO->text());
    btn_SEND->setIcon(MAILTO->icon());
    // A click triggers the action, whose own binding below runs `MAILTOExecute`, so the button and
    // the menu share one path.
    connect(btn_SEND, &QPushButton::clicked, MAILTO, &QAction::trigger);
}

void TForm1::connectEvents()
{
    // Each bound event runs its handler as one event of the application's dispatch; a
    // handler that takes no argument ignores what the signal carries.
    const auto on = [this](auto *sender, auto signal, auto handler) {
        // The generic lambda accepts whatever the signal carries. `Edit1Change` takes nothing, so
        // the `QString` from `textChanged` is dropped. `JvDragDrop1Drop` takes a `QStringList`, so
        // the dropped names are passed on. The bool from `QAction::triggered` is dropped for every
        // action handler here.
        connect(sender, signal, this, [this, handler](const auto &...arguments) {
            Application::dispatch([&] {
                if constexpr (std::is_invocable_v<decltype(handler), TForm1 *,
                                                  decltype(arguments)...>)
                    std::invoke(handler, this, arguments...);
                else
                    std::invoke(handler, this);
            });
        });
    };
    on(INI_GET, &QAction::triggered, &TForm1::INI_GETExecute);
    on(INI_SAVE, &QAction::triggered, &TForm1::INI_SAVEExecute);
    on(CHARGE_MAIL, &QAction::triggered, &TForm1::CHARGE_MAILExecute);
    on(SAUVE_MAIL, &QAction::triggered, &TForm1::SAUVE_MAILExecute);
    on(MSG_SAVE, &QAction::triggered, &TForm1::MSG_SAVEExecute);
    on(SIGN_SAVE, &QAction::triggered, &TForm1::SIGN_SAVEExecute);
    on(MAILTO, &QAction::triggered, &TForm1::MAILTOExecute);
    // These three links bypass `on` because each only forwards to a slot or another action. Quit
    // goes through exit to `close`, whose `closeEvent` dispatches `FormClose`; `INISAVE1` triggers
    // `INI_SAVE`, whose own binding is dispatched.
    connect(FichierFileExit1, &QAction::triggered, this, &QWidget::close);
    connect(INISAVE1, &QAction::triggered, INI_SAVE, &QAction::trigger);
    connect(Quitter1, &QAction::triggered, FichierFileExit1, &QAction::trigger);

    on(Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    on(btn_NEXT, &QPushButton::clicked, &TForm1::btn_NEXTClick);
    on(JvCheckListBox1, &CheckListBox::itemClicked, &TForm1::JvCheckListBox1Click);
    // A double-click on an address sends to it directly.
    on(JvCheckListBox1, &CheckListBox::itemDoubleClicked, &TForm1::MAILTOExecute);
    on(JvDragDrop1, &FileDrop::dropped, &TForm1::JvDragDrop1Drop);
    on(ComboObjet, &SimpleComboBox::picked, &TForm1::ComboObjetClick);
    on(ComboObjet, &SimpleComboBox::left, &TForm1::ComboObjetExit);
    on(panel_msg, &CaptionPanel::buttonClicked, &TForm1::panel_msgButtonClick);
    on(panel_SIGN, &CaptionPanel::buttonClicked, &TForm1::panel_SIGNButtonClick);
    on(FileList_SIGN, &FileListBox::changed, &TForm1::FileList_SIGNChange);
    on(drop_SIGN, &FileDrop::dropped, &TForm1::drop_SIGNDrop);

    on(Raffraichir1, &QAction::triggered, &TForm1::Raffraichir1Click);
    on(Rechercher1, &QAction::triggered, &TForm1::Rechercher1Click);
    on(MenuItem1, &QAction::triggered, &TForm1::MenuItem1Click);
    on(mnu_EMAILS_edit, &QAction::triggered, &TForm1::mnu_EMAILS_editClick);
    on(rier1, &QAction::triggered, &TForm1::rier1Click);
    on(Majuscules1, &QAction::triggered, &TForm1::Majuscules1Click);
    on(Minuscules1, &QAction::triggered, &TForm1::Minuscules1Click);
    on(Supprimerlesetles1, &QAction::triggered, &TForm1::Supprimerlesetles1Click);
    on(Enregistrerlesmodifications1, &QAction::triggered,
       &TForm1::Enregistrerlesmodifications1Click);
    on(Supprimer1, &QAction::triggered, &TForm1::Supprimer1Click);
    on(Raffraichir2, &QAction::triggered, &TForm1::Raffraichir2Click);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A show event arrives at every show, for instance after a restore from minimized. The flag
    // limits the listing read and `FormShow` to the first one.
    if (m_shown)
        return;
    m_shown = true;
    // The signature chooser reads its folder as its window is made, before the show event.
    Application::dispatch([this] { FileList_SIGN->readListing(); });
    Application::dispatch([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A close event that fails keeps the window open; the next close tries again.
    if (Application::dispatch([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}
