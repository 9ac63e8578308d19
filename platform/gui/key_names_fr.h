#pragma once

#include <QTranslator>

// Shortcuts shown in menus with the French names of their keys (Ctrl+Suppr).
class FrenchKeyNames : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
};
