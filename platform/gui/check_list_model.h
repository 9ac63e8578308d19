#pragma once

#include "platform/core/line_store.h"

#include <QAbstractListModel>

class QCollator;

// The rows of a CheckListBox: one per line of its store, made only when the view asks for
// them, each with a tick box.
class CheckListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    const platform::LineStore &lines() const { return m_lines; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    void setText(QString text);
    void rewriteText(const std::function<QString(QString)> &rewrite);
    void setLine(int row, QStringView text);
    void setChecked(int row, bool checked);
    void sortLines(const QCollator &collator);
    void removeCheckedRows();

private:
    platform::LineStore m_lines;
};
