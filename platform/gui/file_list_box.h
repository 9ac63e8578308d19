#pragma once

#include <QListWidget>

// The names of the files of one directory that match a mask, in alphabetical order.
class FileListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(QString mask READ mask WRITE setMask)

public:
    // The directory is the process's current directory when the control is made.
    explicit FileListBox(QWidget *parent = nullptr);

    QString mask() const;
    void setMask(const QString &mask);
    QString directory() const;

    // Makes the directory the process's current directory again, lists every file that
    // matches the mask ignoring case (no folders, no hidden files), selects nothing and
    // raises changed(). Raises EInOutError when the directory cannot be entered, keeping
    // the items.
    void readListing();

    // The directory, "/" and the selected name; empty when nothing is selected.
    QString fileName() const;

signals:
    // The listing was read again, or the user moved the selection to another item.
    void changed();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void onSelectionChanged();

    QString m_mask;
    QString m_directory;
    // The row selected at the last change event, so that a click on it raises none.
    int m_changedRow = -1;
    bool m_reading = false;
};
