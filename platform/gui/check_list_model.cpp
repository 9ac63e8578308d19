#include "platform/gui/check_list_model.h"

namespace {

// More characters than the widest row can show: a row shows the start of its line, and a line
// of millions of characters would otherwise be laid out whole at every paint.
constexpr qsizetype shownLength = 4000;

QStringView shownPart(QStringView line)
{
    if (line.size() <= shownLength)
        return line;
    // A character outside the plane is kept whole or left out.
    return line.first(shownLength - (line[shownLength - 1].isHighSurrogate() ? 1 : 0));
}

} // namespace

int CheckListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_lines.count();
}

QVariant CheckListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return shownPart(m_lines.line(index.row())).toString();
    case Qt::CheckStateRole:
        return m_lines.isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    default:
        return QVariant();
    }
}

bool CheckListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

bool CheckListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_lines.count())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = row + count - 1; i >= row; --i)
        m_lines.remove(i);
    endRemoveRows();
    return true;
}

void CheckListModel::setText(QString text)
{
    beginResetModel();
    m_lines.assign(std::move(text));
    endResetModel();
}

void CheckListModel::rewriteText(const std::function<QString(QString)> &rewrite)
{
    beginResetModel();
    m_lines.assign(rewrite(m_lines.take()));
    endResetModel();
}

void CheckListModel::setLine(int row, QStringView text)
{
    m_lines.replace(row, text);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void CheckListModel::setChecked(int row, bool checked)
{
    m_lines.setChecked(row, checked);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

void CheckListModel::removeCheckedRows()
{
    // One reset rather than a removal per row: each would shift the whole line table.
    beginResetModel();
    m_lines.removeChecked();
    endResetModel();
}

void CheckListModel::sortLines(const QCollator &collator)
{
    beginResetModel();
    m_lines.sort(collator);
    endResetModel();
}
