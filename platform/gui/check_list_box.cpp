#include "platform/gui/check_list_box.h"

#include "platform/gui/check_list_model.h"
#include "platform/gui/mouse_buttons.h"

#include <QCollator>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <utility>

namespace {

// The list's alphabetical order: the user's, ignoring case, accents still counting. The C
// locale has no order of its own; ICU's root order (that of English) keeps accented letters
// beside their base letters.
QCollator listCollator()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

CheckListBox::CheckListBox(QWidget *parent)
    : QListView(parent), m_model(new CheckListModel(this)),
      m_unshown([this](const auto &take) { m_model->lines().forEachJoinedPiece(take); })
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // Long lines are cut at the right edge, as in a plain list box.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tahoma 8 pt gives rows of about 13 pixels; without it, the font system's nearest face.
    QFont small(QStringLiteral("Tahoma"));
    small.setPointSize(8);
    setFont(small);
    platform::actOnLeftButtonOnly(this);
}

CheckListBox::~CheckListBox() = default;

int CheckListBox::count() const
{
    return m_model->lines().count();
}

QString CheckListBox::item(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    return m_model->lines().line(index).toString();
}

void CheckListBox::setItem(int index, const QString &text)
{
    if (index >= 0 && index < count())
        m_model->setLine(index, text);
}

QString CheckListBox::text() const
{
    return m_model->lines().joined();
}

void CheckListBox::setText(const QString &text)
{
    m_model->setText(text);
}

void CheckListBox::rewriteText(const std::function<QString(QString)> &rewrite)
{
    m_model->rewriteText(rewrite);
}

void CheckListBox::loadFromFile(const QString &path)
{
    m_unshown.load(path, [this](platform::DecodedText &&file) {
        m_encoding = file.encoding;
        m_model->setText(std::move(file.text));
    });
}

void CheckListBox::saveToFile(const QString &path) const
{
    // Line by line: a big list is never joined into a second copy to be saved.
    m_unshown.save(path, [&] {
        platform::writeTextFile(path, m_encoding, [this](platform::TextSink &sink) {
            m_model->lines().forEachJoinedPiece([&sink](QStringView piece) { sink.append(piece); });
        });
    });
}

bool CheckListBox::isChecked(int index) const
{
    return index >= 0 && index < count() && m_model->lines().isChecked(index);
}

void CheckListBox::setChecked(int index, bool checked)
{
    if (index >= 0 && index < count())
        m_model->setChecked(index, checked);
}

int CheckListBox::itemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CheckListBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        // No current line either, so that the arrow keys start again from the top.
        selectionModel()->clear();
        return;
    }
    const QModelIndex line = m_model->index(index);
    selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
    scrollTo(line);
}

void CheckListBox::deleteSelected()
{
    const int selected = itemIndex();
    if (selected < 0)
        return;
    removeItem(selected);
    if (count() > 0)
        setItemIndex(selected > 0 ? selected - 1 : 0);
}

void CheckListBox::removeItem(int index)
{
    m_model->removeRow(index);
}

void CheckListBox::removeChecked()
{
    const int firstVisible = firstVisibleRow();
    int selected = itemIndex();
    if (selected >= 0 && isChecked(selected))
        selected = -1;
    for (int row = selected - 1; row >= 0; --row)
        selected -= isChecked(row);
    m_model->removeCheckedRows();
    restoreRows(selected, firstVisible);
}

void CheckListBox::sortOnce()
{
    const int selected = itemIndex();
    const int firstVisible = firstVisibleRow();
    m_model->sortLines(listCollator());
    restoreRows(selected, firstVisible);
}

int CheckListBox::firstVisibleRow() const
{
    return indexAt(QPoint(0, 0)).row();
}

// After the rows were rebuilt: the given row is selected (none for -1) and the given row
// number, where it still exists, is the first visible one again.
void CheckListBox::restoreRows(int selected, int firstVisible)
{
    setItemIndex(selected);
    if (firstVisible >= 0 && firstVisible < count())
        scrollTo(m_model->index(firstVisible), QAbstractItemView::PositionAtTop);
}

int CheckListBox::findContaining(const QString &text, int startIndex) const
{
    return m_model->lines().findContaining(text, startIndex);
}

int CheckListBox::findPrefix(const QString &prefix) const
{
    return m_model->lines().findPrefix(prefix);
}

// The user's own selections raise itemClicked; selections made by code never do.
void CheckListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = itemIndex();
    // With no line selected the keys start from the top, not from a line left current.
    if (before < 0)
        selectionModel()->clearCurrentIndex();
    QListView::keyPressEvent(event);
    const int after = itemIndex();
    if (after >= 0 && after != before)
        emit itemClicked();
}

// Only the left button reaches the mouse handlers below.
void CheckListBox::mousePressEvent(QMouseEvent *event)
{
    m_pressedRow = -1;
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // A press below the last line leaves the selection as it was.
    if (!pressed.isValid())
        return;
    QListView::mousePressEvent(event);
    // A press on a tick box ticks without selecting, unless its line was selected already.
    if (itemIndex() == pressed.row())
        m_pressedRow = pressed.row();
}

void CheckListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    if (std::exchange(m_pressedRow, -1) < 0)
        return;
    // Dragging with the button held may have moved the selection: the line selected now is
    // the one clicked. Clicking the line already selected counts as well.
    m_clickedRow = itemIndex();
    if (m_clickedRow >= 0)
        emit itemClicked();
}

// The press just before selected the line; the release after belongs to the double click.
void CheckListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressedRow = -1;
    const QModelIndex index = indexAt(event->position().toPoint());
    const int selected = itemIndex();
    // A quick second click on a tick box ticks again; it does not open the line.
    if (!index.isValid() || index.row() != selected ||
        isOnTickBox(index, event->position().toPoint()))
        return;
    // The second press may have landed on the next line.
    if (std::exchange(m_clickedRow, selected) != selected)
        emit itemClicked();
    emit itemDoubleClicked();
}

bool CheckListBox::isOnTickBox(const QModelIndex &index, QPoint position) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this)
        .contains(position);
}

// The user moves the selection but never removes it (Ctrl+click on the selected line).
QItemSelectionModel::SelectionFlags CheckListBox::selectionCommand(const QModelIndex &index,
                                                                   const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (command & QItemSelectionModel::Deselect)
        return QItemSelectionModel::NoUpdate;
    return command;
}
