#pragma once

#include <QIcon>

namespace vbide::gui {

// Small pictures for the IDE's windows, drawn here so that no toolkit logo shows.
QIcon codeWindowIcon();
QIcon designerWindowIcon();
QIcon ideIcon();

}  // namespace vbide::gui
