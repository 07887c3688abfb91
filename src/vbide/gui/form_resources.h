#pragma once

// What a form shows from its binary file (.frx): the texts, lists and pictures its
// property lines refer to, read when first asked for and kept. A value that is not
// there (a missing file, an offset beyond it) shows as nothing.

#include <QImage>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "vbide/model/frx_file.h"

namespace vbide::model {
class DesignerControl;
}

namespace vbide::gui {

class FormResources {
public:
    // formPath: the form file whose binary file its lines name.
    explicit FormResources(std::string formPath) : formPath_(std::move(formPath)) {}

    // A text property: the text of its line, or the text in the binary file it refers
    // to; the class's default without a line.
    QString text(model::DesignerControl& control, std::string_view property);
    // A list property (List): its items in the binary file; none without.
    QStringList list(model::DesignerControl& control, std::string_view property);
    // A picture property (Picture, Icon, DragIcon): the picture in the binary file; a
    // null image when there is none or it is of a kind Qt cannot read (a metafile).
    QImage picture(model::DesignerControl& control, std::string_view property);
    // What the Properties window shows for a value kept in the binary file: the text,
    // "(List)", "(Bitmap)", "(Icon)" or "(None)"; nullopt for a value in the line itself.
    std::optional<QString> shownValue(model::DesignerControl& control, std::string_view property);

private:
    // The reference of the property's line, and the file it names.
    const model::FrxFile* fileOf(model::DesignerControl& control, std::string_view property,
                                 model::FrxReference& reference);

    std::string formPath_;
    // Keyed by the name in capitals: the lines name the file without regard to case.
    std::map<std::string, std::optional<model::FrxFile>> files_;
    std::map<std::pair<std::string, std::uint32_t>, QImage> pictures_;
};

}  // namespace vbide::gui
