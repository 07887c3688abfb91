/*
 * Lists the properties of one designer object and lets the user edit them. Selection and project
 * notifications lead to showSelected(), which picks the object and has fill() build the rows when
 * it differs from the one shown; a changed property only renews the texts through refreshValues().
 * An edit runs from ValueEditor to setValue(), which turns the text into a Variant, hands it to
 * the control and reads the values back. While shown_ is set, resources_ is set too, and
 * valueText() and isEditable() rely on that.
 */
#include "vbide/gui/properties_window.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "runtime/ansi.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "vbide/gui/form_resources.h"
#include "vbide/model/component.h"
#include "vbide/model/control_classes.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/ide.h"
#include "vbide/model/shortcut_codes.h"

namespace vbide::gui {

using model::PropertyKind;
using runtime::Variant;

namespace {

enum Column { kName, kValue };
// Holds the property's real name on the name column, because the visible text differs for
// "(Name)".
constexpr int kPropertyRole = Qt::UserRole;

// VB's own text for an enumeration's value: "1 - Fixed Single".
QString enumText(int value, std::string_view name) {
    return QString::number(value) + QStringLiteral(" - ") + runtime::fromAnsi(name);
}

// The cast to unsigned makes negative colours print as eight hex digits: 255 gives &H000000FF& and
// -2147483643 gives &H80000005&. The longest result is 11 characters and a terminator, which fits
// the buffer.
QString colorText(std::int32_t color) {
    char text[16];
    std::snprintf(text, sizeof text, "&H%08X&", static_cast<std::uint32_t>(color));
    return QString::fromLatin1(text);
}

QString shortcutText(int number) {
    return number == 0 ? QStringLiteral("(None)") : runtime::fromAnsi(model::shortcutCode(number));
}

// The editor of a value: a list to choose from, or a line to type in.
class ValueEditor : public QStyledItemDelegate {
public:
    explicit ValueEditor(PropertiesWindow& window)
        : QStyledItemDelegate(&window), window_(window) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Properties without a fixed set of values get the default line editor.
        QStringList choices = window_.choices(propertyOf(index));
        if (choices.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->addItems(choices);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // findText() gives -1 for a value that is not among the choices; the box then starts
            // on the first one.
            box->setCurrentIndex(std::max(0, box->findText(index.data().toString())));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    // The value goes to the control; the list shows what the control then holds.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        QString text;
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            text = box->currentText();
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            text = line->text();
        }
        window_.setValue(propertyOf(index), text);
    }

private:
    // The editor sits in the value column, but the property's name is stored in the name column of
    // the same row.
    static std::string propertyOf(const QModelIndex& index) {
        return runtime::toAnsi(index.siblingAtColumn(kName).data(kPropertyRole).toString());
    }

    PropertiesWindow& window_;
};

}  // namespace

PropertiesWindow::PropertiesWindow(model::Ide& ide, QWidget* parent)
    : QWidget(parent), ide_(ide), object_(new QLabel(this)), list_(new QTreeWidget(this)) {
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->header()->setSectionResizeMode(kName, QHeaderView::ResizeToContents);
    // The view does not take ownership of a delegate; the ValueEditor is deleted as a child of
    // this window.
    list_->setItemDelegateForColumn(kValue, new ValueEditor(*this));
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
    object_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(object_);
    layout->addWidget(list_, 1);
    // Focus given to this window goes to the list, which MainWindow::viewProperties() depends on.
    setFocusProxy(list_);
    ide_.addListener(*this);
    showSelected();
}

PropertiesWindow::~PropertiesWindow() {
    ide_.removeListener(*this);
}

void PropertiesWindow::selectedComponentChanged(VBComponent*) {
    showSelected();
}

void PropertiesWindow::selectedControlsChanged(VBComponent&) {
    showSelected();
}

void PropertiesWindow::controlsChanged(VBComponent&) {
    showSelected();
}

void PropertiesWindow::projectsChanged() {
    showSelected();
}

void PropertiesWindow::propertyChanged(VBComponent& component, VBControl*, std::string_view) {
    // The control is not compared: a change to another control in the same component also renews
    // the texts, which leaves the rows as they are.
    if (&component == component_) refreshValues();
}

// The first control selected in the selected component's designer, else its form.
void PropertiesWindow::showSelected() {
    auto* component = dynamic_cast<model::Component*>(ide_.selectedVBComponent());
    model::FormDesigner* designer = component ? component->formDesigner() : nullptr;
    model::DesignerControl* control = nullptr;
    if (designer) {
        std::vector<model::DesignerControl*> selected = designer->selection();
        control = selected.empty() ? &designer->root() : selected.front();
    }
    // Many notifications leave the shown object the same. Stopping here keeps the rows, and with
    // them the scroll position and an open editor.
    if (component == component_ && control == shown_) return;
    // Needed for a component without a designer: no new FormResources is made below, and the one
    // of the former component must not stay.
    if (component != component_) resources_.reset();
    component_ = component;
    shown_ = control;
    if (component_ && shown_) resources_ = std::make_unique<FormResources>(component_->path());
    fill();
}

void PropertiesWindow::fill() {
    list_->clear();
    // Without an object both the title and the list stay empty; the calls below need shown_.
    if (!shown_) {
        object_->clear();
        return;
    }
    showTitle();
    std::vector<std::string> names;
    Properties& properties = shown_->properties();
    // The properties collection counts from 1, so the last index is count() itself.
    for (int i = 1; i <= properties.count(); ++i)
        names.push_back(properties.item(i).name());
    // "(Name)" first, then the others by name, as the IDE lists them.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        bool aName = a == "Name";
        bool bName = b == "Name";
        // "Name" sorts before the rest; the others compare without regard to case. Caption, Name,
        // BackColor come out as Name, BackColor, Caption.
        if (aName != bName) return aName;
        return vb::UCase(a) < vb::UCase(b);
    });
    for (const std::string& name : names) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kName, runtime::fromAnsi(name == "Name" ? "(Name)" : name));
        item->setData(kName, kPropertyRole, runtime::fromAnsi(name));
        if (isEditable(name)) {
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        } else {
            // Tree items are not editable by default, so these rows just need the greyed value
            // text.
            item->setForeground(kValue, palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    // The rows have only names so far; the values are filled in here.
    refreshValues();
}

// Gives the object's name, two spaces and its class name, or the ProgID for a control that has no
// entry in the class table. shown_ must be set.
void PropertiesWindow::showTitle() {
    const model::ControlClass* own = shown_->controlClass();
    object_->setText(runtime::fromAnsi(shown_->name() + "  " +
                                       (own ? std::string(own->name) : shown_->progId())));
}

// Changes the value column of existing rows and nothing else, so it can run while an editor is
// closing on one of them.
void PropertiesWindow::refreshValues() {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        item->setText(kValue,
                      valueText(runtime::toAnsi(item->data(kName, kPropertyRole).toString())));
    }
}

QTreeWidgetItem* PropertiesWindow::row(const std::string& property) const {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        if (vb::Equals(runtime::toAnsi(item->data(kName, kPropertyRole).toString()), property,
                       vb::Compare::Text)) {
            return item;
        }
    }
    return nullptr;
}

const model::PropertyInfo* PropertiesWindow::infoOf(const std::string& property) const {
    if (!shown_) return nullptr;
    // A control without a class of its own is looked up in the extender class. The result can
    // still be nullptr for an unknown property, and the callers treat that as plain text.
    const model::ControlClass& own =
        shown_->controlClass() ? *shown_->controlClass() : model::extenderClass();
    return own.find(property);
}

// The text for the value column, settled in order: what the form's resources supply, then an empty
// text if the property cannot be read, then the form that suits its kind. choices() builds its
// entries with the same helpers, so that the editor can find the current value in its list.
QString PropertiesWindow::valueText(const std::string& property) const {
    if (!shown_) return {};
    if (std::optional<QString> kept = resources_->shownValue(*shown_, property)) return *kept;
    Variant value;
    try {
        value = shown_->properties().item(property).value();
    } catch (const runtime::VbError&) {
        return {};
    }
    const model::PropertyInfo* info = infoOf(property);
    // A negative Index is shown as blank. setValue() does the reverse: a blank Index is stored as
    // -1.
    if (vb::Equals(property, "Index", vb::Compare::Text) && value.toInteger() < 0) return {};
    if (!info) return runtime::fromAnsi(value.toString());
    switch (info->kind) {
        case PropertyKind::Boolean:
            return value.toBoolean() ? QStringLiteral("True") : QStringLiteral("False");
        case PropertyKind::Color:
            return value.isString() ? runtime::fromAnsi(value.toString())
                                    : colorText(value.toLong());
        case PropertyKind::Enum:
            // A number that has no name in the table, or a value held as text, falls through to
            // the plain text below.
            if (info->names && !value.isString()) {
                for (const auto& [number, name] : *info->names) {
                    if (number == value.toInteger()) return enumText(number, name);
                }
            }
            return runtime::fromAnsi(value.toString());
        case PropertyKind::Shortcut:
            return value.isString() ? runtime::fromAnsi(value.toString())
                                    : shortcutText(value.toInteger());
        case PropertyKind::Raw:
            // Lists and pictures live in the binary file; without a line there is none.
            if (!value.toString().empty()) return runtime::fromAnsi(value.toString());
            return property == "List" || property == "ItemData" ? QStringLiteral("(List)")
                                                                : QStringLiteral("(None)");
        default:
            return runtime::fromAnsi(value.toString());
    }
}

bool PropertiesWindow::isEditable(const std::string& property) const {
    // Values that come from the form's resources are shown but cannot be typed over.
    if (!shown_ || resources_->shownValue(*shown_, property)) return false;
    const model::PropertyInfo* info = infoOf(property);
    // For a known property the table decides: Raw values are read-only, the other kinds can be
    // edited.
    if (info) return info->kind != PropertyKind::Raw;
    // A property the class table does not know (an ActiveX control's): as plain text or
    // number, not a group or anything else the line keeps verbatim.
    const std::string* line = shown_->lineValue(property);
    return line != nullptr;
}

// An empty list means the value is typed in; ValueEditor::createEditor() tells the two editors
// apart by it.
QStringList PropertiesWindow::choices(const std::string& property) const {
    const model::PropertyInfo* info = infoOf(property);
    QStringList choices;
    if (!info) return choices;
    switch (info->kind) {
        case PropertyKind::Boolean:
            choices << QStringLiteral("True") << QStringLiteral("False");
            break;
        case PropertyKind::Enum:
            if (info->names) {
                for (const auto& [number, name] : *info->names)
                    choices << enumText(number, name);
            }
            break;
        case PropertyKind::Shortcut:
            for (int number = 0; number < model::kShortcutCount; ++number) {
                // Numbers without a shortcut code are left out, except 0, which is the "(None)"
                // entry.
                if (number == 0 || !model::shortcutCode(number).empty())
                    choices << shortcutText(number);
            }
            break;
        default:
            break;
    }
    return choices;
}

// Returns false when the property cannot be edited or the control rejects the value. Without table
// information the typed text is passed on as it stands.
bool PropertiesWindow::setValue(const std::string& property, const QString& text) {
    if (!shown_ || !isEditable(property)) return false;
    const model::PropertyInfo* info = infoOf(property);
    std::string typed = runtime::toAnsi(text);
    Variant value(typed);
    if (info) {
        switch (info->kind) {
            case PropertyKind::Boolean:
                // "True" in any case and numbers other than zero count as true, so "-1" gives
                // True; "0" and other words give False.
                value = Variant(vb::Equals(typed, "True", vb::Compare::Text) ||
                                (value.isNumeric() && vb::Val(typed) != 0));
                break;
            case PropertyKind::Enum:
                // "1 - Fixed Single" as the list shows it, or just the number.
                value = Variant(vb::Trim(typed.substr(0, typed.find(" - "))));
                break;
            case PropertyKind::Shortcut: {
                std::optional<int> number =
                    text == shortcutText(0) ? std::optional<int>(0) : model::shortcutNumber(typed);
                // "(None)" is stored as 0, and text that names no shortcut is passed on as -1.
                value = Variant(static_cast<std::int16_t>(number.value_or(-1)));
                break;
            }
            default:
                if (vb::Equals(property, "Index", vb::Compare::Text) && vb::Trim(typed).empty())
                    value = Variant(static_cast<std::int16_t>(-1));
                break;
        }
    }
    try {
        // The control has the last word: it may raise a VbError, and what it then holds can differ
        // from what was typed, so both outcomes read the values back.
        shown_->properties().item(property).setValue(value);
    } catch (const runtime::VbError&) {
        runtime::ui().msgBox("Invalid property value", runtime::vbExclamation);
        // Puts the value the control still has back into the row in place of the rejected text.
        refreshValues();
        return false;
    }
    // The rows stay (an editor may be closing on one of them); a new name shows above.
    showTitle();
    refreshValues();
    return true;
}

}  // namespace vbide::gui
