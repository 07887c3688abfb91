#pragma once

// The desktop IDE over a test project: the real model, the real main window,
// offscreen, with scripted run-time services.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

#include "support/scripted_ui.h"
#include "support/test_project.h"
#include "vbide/gui/main_window.h"
#include "vbide/gui/mdi_windows.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/ide_window.h"

namespace testing_support {

class IdeFixture : public ::testing::Test {
protected:
    // Loads the project and shows the main window over it.
    vbide::model::Ide& open() {
        vbide::model::Ide& ide = tp.load();
        window = std::make_unique<vbide::gui::MainWindow>(ide);
        window->resize(1100, 760);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return ide;
    }

    vbide::model::Component& component(std::string_view name) {
        return dynamic_cast<vbide::model::Component&>(tp.project().vbComponents().item(name));
    }

    QMdiSubWindow* subWindowOf(vbide::Window& window) {
        return this->window->windows().subWindow(dynamic_cast<vbide::model::IdeWindow&>(window));
    }

    // Lets queued events and paints run.
    static void settle() { QApplication::processEvents(); }

    ScriptedUi ui;
    TestProject tp;
    // Declared last: the window goes before the model it shows.
    std::unique_ptr<vbide::gui::MainWindow> window;
};

}  // namespace testing_support
