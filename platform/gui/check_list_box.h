#pragma once

#include "platform/core/text_file.h"

#include <QListView>

#include <functional>
#include <memory>

class CheckListModel;

// A list of lines, each with a tick box, at most one line selected, lines in the order
// given (never sorted by itself). Built for big lists: a model over one decoded text,
// rows made on demand, uniform row heights.
class CheckListBox : public QListView
{
    Q_OBJECT

public:
    explicit CheckListBox(QWidget *parent = nullptr);
    ~CheckListBox() override;

    int count() const;
    QString item(int index) const;
    // Replaces one line: it keeps its place and its tick, and the selection stays on it.
    void setItem(int index, const QString &text);

    // The whole text: every line followed by CR LF, the last one included.
    QString text() const;
    // Replaces every line by the pieces of the text between line ends (CR LF, lone CR,
    // lone LF; none added for a break at the very end); every tick and the selection go.
    void setText(const QString &text);
    // setText(rewrite(text())), with the text handed to rewrite as the only copy of it, so
    // that rewrite may change it where it lies.
    void rewriteText(const std::function<QString(QString)> &rewrite);

    // Replaces every line with the file's lines and remembers its encoding; afterwards no
    // line is selected and none ticked. Raises EFOpenError and leaves the lines untouched.
    void loadFromFile(const QString &path);
    // Writes every line in the encoding remembered from the last file read. Raises
    // EFCreateError; the file stays as it was.
    void saveToFile(const QString &path) const;

    bool isChecked(int index) const;
    void setChecked(int index, bool checked);

    // -1 when no line is selected. Setting it from code raises no itemClicked; an index
    // outside the lines leaves no line selected.
    int itemIndex() const;
    void setItemIndex(int index);

    // Removes the selected line at i, then selects line i - 1, or 0 when i was 0, when
    // lines remain. Does nothing when no line is selected.
    void deleteSelected();
    void removeItem(int index);
    // Removes every ticked line. The selected line stays selected where it remains, and
    // the first visible row number is kept.
    void removeChecked();

    // Puts the lines in alphabetical order once; ticks follow their lines; the selected
    // row number and the first visible row number are kept.
    void sortOnce();

    // The search position, an integer that the searches keep here.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The first line from startIndex on that contains text, both sides upper-cased
    // character by character with each character's simple upper case; count() when
    // none does. An empty text is contained in no line.
    int findContaining(const QString &text, int startIndex) const;
    // The first line from the top that begins with prefix, ignoring case; -1 when none.
    int findPrefix(const QString &prefix) const;

signals:
    // The user selected a line with the mouse or the keyboard (never a change by code).
    void itemClicked();
    void itemDoubleClicked();

private:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    bool isOnTickBox(const QModelIndex &index, QPoint position) const;
    int firstVisibleRow() const;
    void restoreRows(int selected, int firstVisible);

    CheckListModel *m_model;
    platform::TextEncoding m_encoding = platform::TextEncoding::Utf8;
    mutable platform::UnshownContentGuard m_unshown;
    int m_tag = 0;
    // The line under the left button's press, and the line that its release clicked.
    int m_pressedRow = -1;
    int m_clickedRow = -1;
};
