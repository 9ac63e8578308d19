/*
 * Creates, shows, activates and destroys the main window for each test, and gives a control the
 * focus with pending events processed.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QTest>

void WindowTest::TearDown()
{
    if (form) {
        form->hide();
        form.reset();
    }
}

void WindowTest::start()
{
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void WindowTest::focus(QWidget *control)
{
    control->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}
