/*
 * Provides the settings window for the comment templates, adding a macro list and a default indent
 * to the shared template window. A double click on a macro types it into the template text, and
 * the scroll bar's value is shown in a label beside it. loadOptions and saveOptions carry the
 * indent between the scroll bar and the settings file, under the same section and key.
 */
#include "templates/form_config_coment.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "addin/settings/ups_ini.h"
#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"
#include "templates/kamro_comment.h"
#include "templates/templates_entry.h"

namespace {

constexpr TemplateConfigWindow::Kind kCommentKamro{"Form_Config_Coment",
                                                   "CommentKamro - Configuration",
                                                   Form_Config_Coment::kHelpContext,
                                                   "Comment",
                                                   Kamro_Comment::kCommentHead,
                                                   true};

constexpr int kMacrosLeft = 502;
constexpr int kMacrosWidth = 150;
constexpr int kDefaultIndent = 60;

}  // namespace

Form_Config_Coment::Form_Config_Coment() : TemplateConfigWindow(kCommentKamro, 664) {
    auto* macros = new QLabel("Macros:", this);
    macros->setGeometry(kMacrosLeft, kTop, kMacrosWidth, 18);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setGeometry(kMacrosLeft, kTop + 20, kMacrosWidth, 200);
    List1->setToolTip("Double click inserts macro at the bottom");
    List1->setSortingEnabled(true);
    // Entries keep their braces here; List1_DblClick strips the first and last character, so a new
    // entry needs both.
    for (const char* macro : {"{COMPANY}", "{CRIGHT}", "{CURSOR}", "{EDATE}", "{ENVIRON:???}",
                              "{GDATE}", "{PARAMLIST}", "{SOURCE}", "{TIME}", "{USERNAME}"}) {
        List1->addItem(macro);
    }
    macros->setBuddy(List1);

    auto* indent = new QLabel("Default indent:", this);
    indent->setGeometry(kMacrosLeft, kTop + 232, kMacrosWidth, 18);
    sclEinrueck = new QScrollBar(Qt::Horizontal, this);
    sclEinrueck->setObjectName("sclEinrueck");
    sclEinrueck->setGeometry(kMacrosLeft, kTop + 254, kMacrosWidth - 40, 18);
    sclEinrueck->setRange(1, 100);
    lblEinrueck = new QLabel(this);
    lblEinrueck->setObjectName("lblEinrueck");
    lblEinrueck->setGeometry(kMacrosLeft + kMacrosWidth - 32, kTop + 254, 32, 18);
    lblEinrueck->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(sclEinrueck, &QScrollBar::valueChanged, this, [this] { sclEinrueck_Change(); });
    // Comes last, when the controls and their connections exist, since loadOptions writes to the
    // scroll bar and its label.
    Form_Load();
}

void Form_Config_Coment::loadOptions() {
    runtime::guarded("Form_Config_Coment", "loadOptions", [&](runtime::Guard& g) {
        std::int32_t indent =
            g([] { return UPs_Ini::Ini_GetLong("Config", "Einrueck", kDefaultIndent); });
        // The scroll bar limits the value to its range, so a stored 150 becomes 100.
        sclEinrueck->setValue(indent);
        // valueChanged is emitted only on a real change. The bar already stands at 1 after
        // setRange, so a stored 1 would leave the label empty without this call.
        sclEinrueck_Change();
    });
}

void Form_Config_Coment::saveOptions() {
    UPs_Ini::Ini_PutVar("Config", "Einrueck", static_cast<std::int16_t>(sclEinrueck->value()));
}

// Typed at the caret as keystrokes, so the text box's change handler keeps the result.
void Form_Config_Coment::List1_DblClick() {
    runtime::guarded("Form_Config_Coment", "List1_DblClick", [&](runtime::Guard& g) {
        QListWidgetItem* item = List1->currentItem();
        if (!item) return;
        std::string macro = runtime::toAnsi(item->text());
        // Keystrokes go to whatever has the focus, so the text box must get it before they are
        // sent.
        txt->setFocus();
        std::string inner = vb::Mid(macro, 2, static_cast<long>(macro.size()) - 2);
        // Braces are special to SendKeys, and a literal one is written "{{}" or "{}}". "{TIME}" is
        // cut to "TIME" and sent as "{{}TIME{}}", which types "{TIME}".
        g([&] { runtime::ui().sendKeys("{{}" + inner + "{}}"); });
    });
}

void Form_Config_Coment::sclEinrueck_Change() {
    runtime::guarded("Form_Config_Coment", "sclEinrueck_Change", [&](runtime::Guard&) {
        lblEinrueck->setText(QString::number(sclEinrueck->value()));
    });
}

void Kamro_Comment::showCommentSettings() {
    runtime::windowServices().showModal(runtime::Forms::get<Form_Config_Coment>());
    runtime::Forms::unload<Form_Config_Coment>();
}
