#pragma once

#include "app/Unit1.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <memory>

// The real main window, made and shown in a program folder of its own, with every dialog
// answered through the seam.
class WindowTest : public ::testing::Test
{
protected:
    void TearDown() override;

    // Makes and shows the window (what the folder holds before this is what it starts with).
    void start();
    // Gives the control the keyboard focus, as a click would.
    void focus(QWidget *control);

    ProgramFolder folder;
    DialogRecorder dialogs;
    std::unique_ptr<TForm1> form;
};
