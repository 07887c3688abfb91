#pragma once

// The settings of CodeKamro: its templates.

#include "templates/template_config_window.h"

class Form_Config_CodeKamro : public TemplateConfigWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 2500;

    Form_Config_CodeKamro();
};
