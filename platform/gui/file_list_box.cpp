#include "platform/gui/file_list_box.h"

#include "platform/core/errors.h"
#include "platform/gui/mouse_buttons.h"

#include <QCollator>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// Alphabetical in the user's language, letter case aside; names that differ only in case
// (possible on this file system) keep a fixed order.
void sortAlphabetically(QStringList &names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace

FileListBox::FileListBox(QWidget *parent)
    : QListWidget(parent), m_mask(QStringLiteral("*")), m_directory(QDir::currentPath())
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    platform::actOnLeftButtonOnly(this);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::onSelectionChanged);
}

QString FileListBox::mask() const
{
    return m_mask;
}

void FileListBox::setMask(const QString &mask)
{
    m_mask = mask;
}

QString FileListBox::directory() const
{
    return m_directory;
}

void FileListBox::readListing()
{
    if (::chdir(QFile::encodeName(m_directory).constData()) != 0)
        throw EInOutError(m_directory, errno);
    // Without QDir::Hidden, names beginning with "." are left out; name filters ignore case.
    QStringList names = QDir(m_directory).entryList({m_mask}, QDir::Files, QDir::NoSort);
    sortAlphabetically(names);
    m_reading = true;
    clear();
    addItems(names);
    setCurrentRow(-1);
    m_reading = false;
    m_changedRow = -1;
    emit changed();
}

QString FileListBox::fileName() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return {};
    const QString separator = m_directory.endsWith(u'/') ? QString() : QStringLiteral("/");
    return m_directory + separator + selected.first()->text();
}

void FileListBox::onSelectionChanged()
{
    if (m_reading)
        return;
    const QList<QListWidgetItem *> selected = selectedItems();
    const int selectedRow = selected.isEmpty() ? -1 : row(selected.first());
    if (selectedRow == m_changedRow)
        return;
    m_changedRow = selectedRow;
    emit changed();
}

// A list box has no way to leave every item unselected once one is: a Ctrl+click on the
// selected item keeps it.
QItemSelectionModel::SelectionFlags FileListBox::selectionCommand(const QModelIndex &index,
                                                                  const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (flags & QItemSelectionModel::Deselect)
        return QItemSelectionModel::NoUpdate;
    return flags;
}
