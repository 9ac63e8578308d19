#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

// Receives files dropped from a file manager onto its target control, and reports their
// local paths, in the order given, once per drop.
class FileDrop : public QObject
{
    Q_OBJECT

public:
    explicit FileDrop(QObject *parent = nullptr);

    // No target (null): no drop ever reaches this receiver.
    void setDropTarget(QWidget *target);
    QWidget *dropTarget() const;

signals:
    void dropped(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_target;
};
