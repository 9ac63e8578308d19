#pragma once

#include "platform/core/text_file.h"

#include <QWidget>

class QLineEdit;
class QListView;
class QStringListModel;

// A combo box in simple style: an edit field above a list that is always shown.
// Unsorted; completes typed text from its items.
class SimpleComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleComboBox(QWidget *parent = nullptr);
    ~SimpleComboBox() override;

    int count() const;
    QString item(int index) const;
    QStringList items() const;
    void addItem(const QString &text);

    // Replaces the items with the file's lines and remembers its encoding. Raises
    // EFOpenError and leaves the items untouched.
    void loadItemsFromFile(const QString &path);
    // Writes every item as a line, in the encoding of the last file read. Raises EFCreateError.
    void saveItemsToFile(const QString &path) const;

    // The edit field's text. Setting it from code raises no event.
    QString text() const;
    void setText(const QString &text);

    // -1 when no item is selected. Setting it from code raises no event; selecting an item
    // puts its text into the edit field, as a combo box does.
    int itemIndex() const;
    void setItemIndex(int index);

    // Removes the selected item; afterwards none is selected; the text stays.
    void deleteSelected();

    QLineEdit *editField() const;
    QListView *listField() const;

signals:
    // The user changed the selected item: a click, the up and down arrows, or completion.
    // The text already is the picked item's (after completion, the typed part then the rest).
    void picked();
    // The keyboard focus moved from the box to another control of the same window.
    void left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool completeTyped(const QString &typed);
    void stepSelection(int step);
    void selectRow(int index);
    void onUserSelection();
    void onFocusChanged(QWidget *old, QWidget *now);
    bool contains(const QWidget *widget) const;

    QLineEdit *m_edit;
    QListView *m_list;
    QStringListModel *m_model;
    platform::TextEncoding m_encoding = platform::TextEncoding::Utf8;
    mutable platform::UnshownContentGuard m_unshown;
    // Set while code changes the list's selection, which is no pick.
    bool m_selectingFromCode = false;
};
