#pragma once

// The add-in's error dialog for a test: the add-in's folder in a temporary folder with
// its support addresses, the scripted run-time services, and the guard reporting to the
// dialog.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "errorkamro/dialog/errkamro.h"
#include "support/scripted_ui.h"

class ErrKamroDialogTest : public ::testing::Test {
protected:
    ErrKamroDialogTest();
    ~ErrKamroDialogTest() override;

    // Fails in a guarded procedure Module1.Calculate and answers the dialog with
    // answer.
    void failWith(int number, int answer = 1);
    std::string file(const std::string& name) const;

    testing_support::ScriptedUi ui;
    QTemporaryDir folder;
    ErrKamro dialog;
};
