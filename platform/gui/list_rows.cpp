/*
 * Sets list row heights through an item delegate: each row keeps the base class's width but takes
 * the larger of the asked height and the font's line height.
 */
#include "platform/gui/list_rows.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

#include <algorithm>

namespace platform {
namespace {

class RowHeightDelegate : public QStyledItemDelegate
{
public:
    RowHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), m_height(height)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Example: asked 16 with a line height of 19 gives 19; asked 24 keeps 24.
        size.setHeight(std::max(m_height, option.fontMetrics.height()));
        return size;
    }

private:
    int m_height;
};

} // namespace

void setRowHeight(QAbstractItemView *list, int height)
{
    list->setItemDelegate(new RowHeightDelegate(height, list));
}

} // namespace platform
