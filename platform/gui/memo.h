#pragma once

#include <QPlainTextEdit>

#include "platform/core/text_file.h"

// A plain-text editor whose text is loaded from and saved to a whole file, by the
// editors' text-file rules; it remembers the encoding of the last file it read.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

    // The whole text: lines joined by CR LF, a CR LF after the last only when the text
    // ends with a line break.
    QString text() const;
    void setText(const QString &text);

    // Replaces the whole text with the file's. Raises EFOpenError, or EOutOfResources
    // ("Le texte dépasse la capacité du mémo") for a text too long; the text stays.
    void loadFromFile(const QString &path);
    // Writes the text exactly as held, in the encoding remembered. Raises EFCreateError.
    void saveToFile(const QString &path) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    platform::TextEncoding m_encoding = platform::TextEncoding::Utf8;
    mutable platform::UnshownContentGuard m_unshown;
};
