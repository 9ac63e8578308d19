#include "platform/gui/one_line_field.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace platform {
namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The field validates every text it takes, the user's and the program's alike; the run
// the user put in is told from the text it held before, which this keeps.
class OneLineValidator : public QValidator
{
public:
    explicit OneLineValidator(QLineEdit *field) : QValidator(field), m_before(field->text())
    {
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString &text) { m_before = text; });
    }

    State validate(QString &input, int &caret) const override
    {
        input = keepOneLine(m_before, input, caret);
        return Acceptable;
    }

private:
    QString m_before;
};

} // namespace

QString keepOneLine(const QString &before, const QString &edited, int &caret)
{
    caret = std::clamp<int>(caret, 0, int(edited.size()));
    // What follows the caret was there before: the run put in ends at the caret.
    const qsizetype suffixLimit = std::min<qsizetype>(before.size(), edited.size() - caret);
    qsizetype suffix = 0;
    while (suffix < suffixLimit &&
           before[before.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    const qsizetype prefixLimit = std::min<qsizetype>(before.size() - suffix, caret);
    qsizetype prefix = 0;
    while (prefix < prefixLimit && before[prefix] == edited[prefix])
        ++prefix;
    const qsizetype runEnd = edited.size() - suffix;
    const auto lineBreak =
        std::find_if(edited.begin() + prefix, edited.begin() + runEnd, isLineBreak);
    if (lineBreak == edited.begin() + runEnd)
        return edited;
    caret = int(lineBreak - edited.begin());
    return edited.left(caret) + edited.mid(runEnd);
}

void makeOneLine(QLineEdit *field)
{
    field->setValidator(new OneLineValidator(field));
}

void setOneLineText(QLineEdit *field, const QString &text)
{
    const QValidator *validator = field->validator();
    field->setValidator(nullptr);
    field->setText(text);
    field->setValidator(validator);
}

} // namespace platform
