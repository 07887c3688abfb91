/*
 * Turns the property lines of a form's controls into texts, lists and pictures, following
 * references into the binary file where a line holds one. Every public method starts with fileOf,
 * which parses the line and finds the file in a cache, reading it on first use. Its result and the
 * reference it fills in together tell the caller whether the value is in the line, in a file, or
 * in a file that could not be read.
 */
#include "vbide/gui/form_resources.h"

#include "runtime/ansi.h"
#include "runtime/vb_string.h"
#include "vbide/gui/form_geometry.h"
#include "vbide/model/designer_control.h"

namespace vbide::gui {

namespace {

// The picture file's kind by its first bytes, as the Properties window names it.
QString pictureKind(std::string_view bytes) {
    if (bytes.empty()) return QStringLiteral("(None)");
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    if (bytes.substr(0, 4) == std::string_view("\0\0\1\0", 4)) return QStringLiteral("(Icon)");
    if (bytes.substr(0, 4) == std::string_view("\0\0\2\0", 4)) return QStringLiteral("(Cursor)");
    if (bytes.substr(0, 4) == std::string_view("\xD7\xCD\xC6\x9A", 4) ||
        bytes.substr(0, 4) == std::string_view("\1\0\0\0", 4)) {
        return QStringLiteral("(Metafile)");
    }
    // Everything else that is not empty counts as a bitmap, whatever its format.
    return QStringLiteral("(Bitmap)");
}

}  // namespace

const model::FrxFile* FormResources::fileOf(model::DesignerControl& control,
                                            std::string_view property,
                                            model::FrxReference& reference) {
    const std::string* line = control.lineValue(property);
    std::optional<model::FrxReference> found =
        line ? model::parseFrxReference(*line) : std::nullopt;
    // Here reference stays untouched, so its empty file name tells callers that the line holds no
    // reference.
    if (!found) return nullptr;
    reference = std::move(*found);
    std::string key = vb::UCase(reference.file);
    auto known = files_.find(key);
    // A failed read is kept as an empty optional, so a missing file is not tried again at each
    // repaint.
    if (known == files_.end())
        known = files_.emplace(key, model::FrxFile::read(formPath_, reference.file)).first;
    return known->second ? &*known->second : nullptr;
}

QString FormResources::text(model::DesignerControl& control, std::string_view property) {
    model::FrxReference reference;
    if (const model::FrxFile* file = fileOf(control, property, reference)) {
        return reference.isText ? runtime::fromAnsi(file->text(reference.offset).value_or(""))
                                : QString();
    }
    // The file is named but not there: show nothing rather than the raw reference.
    if (!reference.file.empty()) return {};
    return runtime::fromAnsi(propertyOr(control, property, runtime::Variant("")).toString());
}

QStringList FormResources::list(model::DesignerControl& control, std::string_view property) {
    model::FrxReference reference;
    const model::FrxFile* file = fileOf(control, property, reference);
    QStringList items;
    if (!file || reference.isText) return items;
    for (const std::string& item :
         file->list(reference.offset).value_or(std::vector<std::string>{}))
        items << runtime::fromAnsi(item);
    return items;
}

QImage FormResources::picture(model::DesignerControl& control, std::string_view property) {
    model::FrxReference reference;
    const model::FrxFile* file = fileOf(control, property, reference);
    if (!file || reference.isText) return {};
    auto key = std::pair(vb::UCase(reference.file), reference.offset);
    auto known = pictures_.find(key);
    // A null image is kept as well, so data that Qt cannot decode is tried only once.
    if (known == pictures_.end()) {
        std::string_view bytes = file->picture(reference.offset).value_or(std::string_view());
        QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
        known = pictures_.emplace(key, std::move(image)).first;
    }
    return known->second;
}

std::optional<QString> FormResources::shownValue(model::DesignerControl& control,
                                                 std::string_view property) {
    model::FrxReference reference;
    const model::FrxFile* file = fileOf(control, property, reference);
    if (reference.file.empty()) return std::nullopt;
    if (!file) return QString();
    if (reference.isText) return runtime::fromAnsi(file->text(reference.offset).value_or(""));
    // The reference sets only texts apart; a picture is told from a list by whether the file
    // yields one at this offset.
    if (auto bytes = file->picture(reference.offset)) return pictureKind(*bytes);
    return QStringLiteral("(List)");
}

}  // namespace vbide::gui
