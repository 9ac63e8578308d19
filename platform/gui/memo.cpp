#include "platform/gui/memo.h"

#include "platform/core/errors.h"

#include <QKeyEvent>
#include <QTextDocument>

namespace {

// The editor lays out a long line, above all one long word, in time that grows faster
// than its length: beyond these sizes (a big binary or minified file read as text) it
// would freeze the window for long seconds, so such a text is refused.
constexpr qsizetype maxCharacters = 1024 * 1024;
constexpr qsizetype maxLineLength = 64 * 1024;

bool fitsTheEditor(QStringView text)
{
    if (text.size() > maxCharacters)
        return false;
    qsizetype lineLength = 0;
    for (QChar c : text) {
        lineLength = (c == u'\r' || c == u'\n') ? 0 : lineLength + 1;
        if (lineLength > maxLineLength)
            return false;
    }
    return true;
}

} // namespace

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent), m_unshown([this](const auto &take) { take(text()); })
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only a file-drop receiver makes the editor take dropped files.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
}

// The raw text keeps non-breaking spaces and line separators, which toPlainText() would
// change; only the paragraph breaks become CR LF.
QString Memo::text() const
{
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return raw;
}

void Memo::setText(const QString &text)
{
    setPlainText(text);
}

// Shift+Enter would put the editor's own line separator (U+2028) into the text, which no
// file reads back as a line break and the send would not break either: every key that
// breaks a line makes the CR LF that Enter makes.
void Memo::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::InsertLineSeparator)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                    event->isAutoRepeat(), ushort(event->count()));
    QPlainTextEdit::keyPressEvent(&enter);
    event->setAccepted(enter.isAccepted());
}

void Memo::loadFromFile(const QString &path)
{
    m_unshown.load(path, [this](platform::DecodedText &&decoded) {
        // Checked before the line breaks are doubled, so that a huge text is never copied.
        const bool fits = fitsTheEditor(decoded.text);
        const QString text = fits ? platform::editorText(decoded.text) : QString();
        if (!fits || !fitsTheEditor(text))
            throw EOutOfResources(QStringLiteral("Le texte dépasse la capacité du mémo"));
        setPlainText(text);
        m_encoding = decoded.encoding;
    });
}

void Memo::saveToFile(const QString &path) const
{
    m_unshown.save(path, [&] { platform::writeTextFile(path, text(), m_encoding); });
}
