/*
 * Carries a FontRec between the settings file, a control, the font dialog and the print engine,
 * and draws a sample text. The record is the common form, and each function converts to or from it
 * without keeping state of its own. Switches are held as -1 or 0 in the record and become bool at
 * the Qt, dialog and printer side. Font_BspTextOut takes no record: it draws with the font and
 * colour the box already has, so a record has to be applied to the box first.
 */
#include "services/ups_fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include "addin/settings/ups_ini.h"
#include "runtime/ansi.h"
#include "runtime/guard.h"
#include "runtime/picture_box.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_qcolor.h"
#include "runtime/vb_string.h"

namespace UPs_Fonts {

namespace {

constexpr int kSizeDefault = 70;  // tenths of a point
constexpr double kBaselineTolerance = 2;

// Folds each non-zero value to -1. FontRec compares field by field, so a stored 1 and a stored -1
// would otherwise make equal fonts differ.
std::int16_t flag(std::int32_t stored) {
    return stored != 0 ? -1 : 0;
}

std::int16_t flag(bool on) {
    return on ? -1 : 0;
}

}  // namespace

void Font_LaSi(FontRec& font, std::int16_t mode, const std::string& baseName) {
    runtime::guarded("UPs_Fonts", "Font_LaSi", [&](runtime::Guard& g) {
        using UPs_Ini::Ini_GetLong;
        using UPs_Ini::Ini_PutVar;
        if (mode == 1) {
            font.Name = UPs_Ini::Ini_GetString(baseName, "Name", "Courier New");
            // A stored 85 becomes 8.5 points; a missing entry gives 70, the 7 points a new record
            // has.
            font.Size = static_cast<float>(Ini_GetLong(baseName, "Size", kSizeDefault) / 10.0);
            font.Bold = flag(Ini_GetLong(baseName, "Bold", 0));
            font.Italic = flag(Ini_GetLong(baseName, "Italic", 0));
            font.Underl = flag(Ini_GetLong(baseName, "Underl", 0));
            font.Strike = flag(Ini_GetLong(baseName, "Strike", 0));
            font.Color = Ini_GetLong(baseName, "Color", 0);
            return;
        }
        Ini_PutVar(baseName, "Name", font.Name);
        // Sizes finer than a tenth are not kept: 8.25 points are 82.5 tenths and must be rounded
        // to a whole number.
        std::int32_t tenths = g([&] { return vb::CLng(font.Size * 10.0); });
        Ini_PutVar(baseName, "Size", tenths);
        Ini_PutVar(baseName, "Bold", font.Bold);
        Ini_PutVar(baseName, "Italic", font.Italic);
        Ini_PutVar(baseName, "Underl", font.Underl);
        Ini_PutVar(baseName, "Strike", font.Strike);
        Ini_PutVar(baseName, "Color", font.Color);
    });
}

void Font_Apply(const FontRec& font, QWidget& control) {
    runtime::guarded("UPs_Fonts", "Font_Apply", [&](runtime::Guard&) {
        QFont shown = control.font();
        shown.setFamily(runtime::fromAnsi(font.Name));
        // Qt accepts only sizes above zero, so otherwise the control keeps its own.
        if (font.Size > 0) shown.setPointSizeF(font.Size);
        shown.setBold(font.Bold != 0);
        shown.setItalic(font.Italic != 0);
        shown.setStrikeOut(font.Strike != 0);
        shown.setUnderline(font.Underl != 0);
        control.setFont(shown);
        // A hand-edited settings file may hold a value that is no colour: the control
        // keeps its own, as a control without a fore colour does.
        QColor color;
        // The font is already set at this point, so a bad colour costs the colour and nothing
        // else.
        try {
            color = runtime::toQColor(font.Color);
        } catch (const runtime::VbError&) {
            return;
        }
        QPalette palette = control.palette();
        // Labels, text fields and buttons take their text colour from different palette roles, so
        // one colour goes into three.
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, color);
        control.setPalette(palette);
    });
}

void Font_Dialog(FontRec& font, std::int16_t options) {
    runtime::guarded("UPs_Fonts", "Font_Dialog", [&](runtime::Guard& g) {
        runtime::FontChoice initial{font.Name,        font.Size,        font.Bold != 0,
                                    font.Italic != 0, font.Underl != 0, font.Strike != 0,
                                    font.Color};
        auto chosen = g([&] { return runtime::ui().chooseFont(initial, options); });
        // The record is first written below this line, which is what keeps it whole on a cancel.
        if (!chosen) return;
        font.Name = chosen->name;
        font.Size = static_cast<float>(chosen->size);
        font.Bold = flag(chosen->bold);
        font.Italic = flag(chosen->italic);
        font.Strike = flag(chosen->strikethrough);
        font.Underl = flag(chosen->underline);
        font.Color = chosen->color;
    });
}

void Font_BspTextOut(runtime::PictureBox& box, const std::string& text) {
    runtime::guarded("UPs_Fonts", "Font_BspTextOut", [&](runtime::Guard&) {
        box.cls();
        QImage& picture = box.picture();
        QPainter painter(&picture);
        painter.setFont(box.font());
        painter.setPen(box.foreColor());
        // Measured for the picture itself, so the metrics follow its resolution, as the painter
        // does.
        QFontMetricsF metrics(box.font(), &picture);
        double height = metrics.height();
        double inner = picture.height();
        // In a box 20 high, a text of height 16 and ascent 12 gets its baseline at (20 - 16) / 2 +
        // 12 = 14. At height 23, above the limit of 22, the baseline is 20.
        double baseline =
            height > inner + kBaselineTolerance ? inner : (inner - height) / 2 + metrics.ascent();
        painter.drawText(QPointF(0, baseline), runtime::fromAnsi(text));
        box.update();
    });
}

// The colour is not part of a PrintFont; whoever prints has to hand it to the engine separately,
// as vsPrinter_SetFont does.
runtime::PrintFont printFont(const FontRec& font) {
    return {font.Name,        font.Size,        font.Bold != 0,
            font.Italic != 0, font.Underl != 0, font.Strike != 0};
}

}  // namespace UPs_Fonts
