#include "platform/gui/simple_combo_box.h"

#include "platform/gui/mouse_buttons.h"
#include "platform/gui/one_line_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The text of a key press that types into the field (no shortcut, no control character).
QString typedText(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString text = event->text();
    const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                          [](QChar c) { return c.isPrint(); });
    return printable ? text : QString();
}

} // namespace

SimpleComboBox::SimpleComboBox(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_list(new QListView(this)),
      m_model(new QStringListModel(this)),
      m_unshown([this](const auto &take) { take(platform::joinLines(items())); })
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_list, 1);

    m_list->setModel(m_model);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    // As in a combo box, the keyboard always works in the edit field, also after a click
    // in the list.
    m_list->setFocusProxy(m_edit);
    setFocusProxy(m_edit);
    // A subject is one line; the items, read from a file, are shown as they stand.
    platform::makeOneLine(m_edit);
    // A right click anywhere on the box opens its menu alone.
    platform::actOnLeftButtonOnly(m_list);
    platform::rightClickOpensMenuOnly(m_edit, m_edit);
    // A right click on the edit field asks for the box's own context menu.
    m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_edit, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        if (contextMenuPolicy() == Qt::CustomContextMenu)
            emit customContextMenuRequested(m_edit->mapTo(this, position));
    });

    m_edit->installEventFilter(this);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_selectingFromCode)
            onUserSelection();
    });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() == itemIndex()) {
            platform::setOneLineText(m_edit, item(index.row()));
            m_edit->selectAll();
        }
    });
    // Text edited by hand no longer stands for the selected item.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { selectRow(-1); });
    connect(qApp, &QApplication::focusChanged, this, &SimpleComboBox::onFocusChanged);
}

SimpleComboBox::~SimpleComboBox()
{
    // The children are destroyed after this object, and the focus may leave them then.
    disconnect(qApp, nullptr, this, nullptr);
}

int SimpleComboBox::count() const
{
    return m_model->rowCount();
}

QString SimpleComboBox::item(int index) const
{
    return m_model->index(index).data().toString();
}

QStringList SimpleComboBox::items() const
{
    return m_model->stringList();
}

void SimpleComboBox::addItem(const QString &text)
{
    const int row = count();
    m_model->insertRows(row, 1);
    m_model->setData(m_model->index(row), text);
}

void SimpleComboBox::loadItemsFromFile(const QString &path)
{
    m_unshown.load(path, [this](platform::DecodedText &&file) {
        m_selectingFromCode = true;
        m_model->setStringList(platform::splitLines(file.text));
        m_selectingFromCode = false;
        m_encoding = file.encoding;
    });
}

void SimpleComboBox::saveItemsToFile(const QString &path) const
{
    m_unshown.save(path, [&] {
        platform::LineList list;
        list.lines = items();
        list.encoding = m_encoding;
        list.saveToFile(path);
    });
}

QString SimpleComboBox::text() const
{
    return m_edit->text();
}

void SimpleComboBox::setText(const QString &text)
{
    platform::setOneLineText(m_edit, text);
}

int SimpleComboBox::itemIndex() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void SimpleComboBox::setItemIndex(int index)
{
    selectRow(index);
    if (itemIndex() >= 0)
        platform::setOneLineText(m_edit, item(index));
}

void SimpleComboBox::deleteSelected()
{
    const int row = itemIndex();
    if (row < 0)
        return;
    m_selectingFromCode = true;
    m_model->removeRows(row, 1);
    m_selectingFromCode = false;
    selectRow(-1);
}

QLineEdit *SimpleComboBox::editField() const
{
    return m_edit;
}

QListView *SimpleComboBox::listField() const
{
    return m_list;
}

bool SimpleComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Up:
        stepSelection(-1);
        return true;
    case Qt::Key_Down:
        stepSelection(1);
        return true;
    case Qt::Key_Backspace:
        // Even when nothing is left to remove before the caret.
        if (!m_edit->text().isEmpty())
            selectRow(-1);
        return false;
    default:
        break;
    }
    const QString typed = typedText(key);
    return !typed.isEmpty() && completeTyped(typed);
}

// The typed text, in place of the selected part or at the caret, completed with the rest
// of the first item that begins with it, ignoring case. False when no item does.
bool SimpleComboBox::completeTyped(const QString &typed)
{
    QString wanted = m_edit->text();
    if (m_edit->hasSelectedText())
        wanted.replace(m_edit->selectionStart(), m_edit->selectedText().size(), typed);
    else
        wanted.insert(m_edit->cursorPosition(), typed);
    const QStringList all = items();
    const auto found = std::find_if(all.begin(), all.end(), [&](const QString &candidate) {
        return candidate.startsWith(wanted, Qt::CaseInsensitive);
    });
    if (found == all.end())
        return false;
    const int row = int(found - all.begin());
    const int previous = itemIndex();
    const QString rest = found->mid(wanted.size());
    selectRow(row);
    platform::setOneLineText(m_edit, wanted + rest);
    m_edit->setSelection(wanted.size(), rest.size());
    if (row != previous)
        emit picked();
    return true;
}

// With no item selected, either arrow selects the first item.
void SimpleComboBox::stepSelection(int step)
{
    if (count() == 0)
        return;
    const int previous = itemIndex();
    const int row = previous < 0 ? 0 : std::clamp(previous + step, 0, count() - 1);
    if (row == previous)
        return;
    selectRow(row);
    platform::setOneLineText(m_edit, item(row));
    m_edit->selectAll();
    emit picked();
}

void SimpleComboBox::selectRow(int index)
{
    m_selectingFromCode = true;
    QItemSelectionModel *selection = m_list->selectionModel();
    if (index >= 0 && index < count()) {
        const QModelIndex row = m_model->index(index);
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        m_list->scrollTo(row);
    } else {
        selection->clearSelection();
    }
    m_selectingFromCode = false;
}

void SimpleComboBox::onUserSelection()
{
    const int row = itemIndex();
    if (row < 0)
        return;
    platform::setOneLineText(m_edit, item(row));
    m_edit->selectAll();
    emit picked();
}

// Focus moving inside the box, or to another window (a dialog, another application),
// does not leave the box.
void SimpleComboBox::onFocusChanged(QWidget *old, QWidget *now)
{
    if (old && now && contains(old) && !contains(now) && now->window() == window())
        emit left();
}

bool SimpleComboBox::contains(const QWidget *widget) const
{
    return widget == this || isAncestorOf(widget);
}
