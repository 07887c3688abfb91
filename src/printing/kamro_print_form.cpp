/*
 * Prints one form as a table of control properties, a bitmap of its designer window and a drawn
 * map of its controls, and loads and saves the settings for this. printForm reads the controls,
 * prints the table and gives its width to printGraphics, which fits the pictures into the
 * remaining room. The parts share the record behind settings() and the globals CntrArray,
 * CntrPropNames and FormXYInfo, so properties must be chosen before the controls are read, and the
 * form measured before anything is scaled. startFormDocument opens the document; ending it is left
 * to the caller.
 */
#include "printing/kamro_print_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "addin/settings/ups_ini.h"
#include "printing/frm_form_print.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/picture_box.h"
#include "runtime/print/print_engine.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/ups_hwnd.h"
#include "services/ups_wizard.h"
#include "services/ups_wizard_cntrarray.h"
#include "services/vb_inst.h"
#include "vbide/api/vbide.h"

namespace Kamro_PrintForm {

namespace {

using UPs_hWnd::FormXYInfo;
using UPs_Wizard::CntrArray;

constexpr const char* kTool = "FormPrint";
// Colours have red in the lowest byte and blue in the highest, hence 0x00FFFF for yellow.
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kGreen = 0x00FF00;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0x000000;
constexpr double kFramePen = 15;

// Bit i of CntrMap or CntrTab stands for entry i of PropCols: a mask of 5 selects columns 0 and 2.
// i must stay below 32.
bool bit(std::int32_t mask, int i) {
    return (mask >> i & 1) != 0;
}

// Fills CntrPropNames with the properties the table and the map show.
void chooseProperties() {
    FormPrintSettings& record = settings();
    UPs_Wizard::CntrPropCount = 0;
    for (int i = 0; i < kPropCols; ++i) {
        PropCol& column = record.PropCols[static_cast<std::size_t>(i)];
        // 0 means that no property is read for this column; used numbers start at 1, so columnText
        // can tell the two apart.
        column.PropIdx = 0;
        // A property wanted by the table, the map or both is requested once. Titles starting with
        // "[" are computed by columnText and need no slot. With CntrTab 5, CntrMap 4, column 0
        // "[NAME+INDEX]" and column 2 "Caption", only Caption is requested and gets PropIdx 1.
        if (!bit(record.CntrMap | record.CntrTab, i) || vb::StartsWith(column.Bez, "[")) continue;
        if (UPs_Wizard::CntrPropCount == UPs_Wizard::kMaxCntrProps) break;
        column.PropIdx = ++UPs_Wizard::CntrPropCount;
        UPs_Wizard::CntrPropNames[static_cast<std::size_t>(column.PropIdx)] = column.Bez;
    }
}

// A cell holds one line and no column separator of the engine's table.
std::string cellText(std::string text) {
    for (char& c : text) {
        // Replaced one byte for one byte, so the length stays the same; a line break of CR and LF
        // becomes two blanks.
        if (c == '|') c = '\xA6';
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

// The width of the table beside the graphics; 0 without a table.
double printTable(runtime::PrintEngine& vsP, bool besideGraphics) {
    // Lives outside the guarded lambda because the function returns it afterwards.
    double tableWidth = 0;
    runtime::guarded("Kamro_PrintForm", "printTable", [&](runtime::Guard& g) {
        FormPrintSettings& record = settings();
        // Must come before textWidth, which measures in the engine's current font.
        UPs_vsPrinter::vsPrinter_SetFont(vsP, record.Fonts[fontTable]);
        double charWidth = g([&] { return vsP.textWidth("0"); });
        std::string format;
        std::string header;
        std::vector<int> columns;
        for (int i = 0; i < kPropCols; ++i) {
            if (!bit(record.CntrTab, i)) continue;
            const PropCol& column = record.PropCols[static_cast<std::size_t>(i)];
            // TabLeng counts characters, and three more are added as spacing. With a "0" 120 units
            // wide and a TabLeng of 5 the column is 960 wide, and its format reads "<~960|".
            std::int32_t width = vb::CLng(charWidth * (column.TabLeng + 3));
            format += "<~" + std::to_string(width) + "|";
            header += cellText(column.Bez) + "|";
            tableWidth += width;
            columns.push_back(i);
        }
        // With no column ticked the width is still 0, so the graphics get the full page width.
        if (format.empty()) {
            runtime::ui().msgBox("No properties selected for table !");
            return;
        }
        // Takes off the separator after the last column, which would otherwise open an empty one.
        format.pop_back();
        header.pop_back();
        g([&] { vsP.setTableBorder(6); });
        g([&] { vsP.setTableAlign(besideGraphics ? 2 : 0); });
        // The header goes out with an empty body first, so it is printed even for a form without
        // controls.
        g([&] { vsP.addTable(format, header, "", kYellow, kGreen); });
        // Entry 0 of CntrArray is not a printed control; the map skips it too, and "[LFDNR]"
        // therefore counts from 1.
        for (std::size_t r = 1; r < CntrArray.size(); ++r) {
            std::string row;
            for (int i : columns)
                row += cellText(columnText(i, r)) + "|";
            row.pop_back();
            g([&] { vsP.addTable(format, header, row, kYellow, kWhite, true); });
        }
        // Put back so that the alignment chosen for this table does not carry over to a later one.
        g([&] { vsP.setTableAlign(0); });
    });
    return tableWidth;
}

// The size in pixels that the picture area stands for. Ratios 1 to 4 are fixed screens, on which a
// small form fills only part of the area. Any other value, such as the default 0, takes the
// measured form itself: 4800 twips at 15 to the pixel give 320.
QSize referenceSize(std::int16_t ratio) {
    switch (ratio) {
        case 1:
            return {640, 480};
        case 2:
            return {800, 600};
        case 3:
            return {1024, 768};
        case 4:
            return {1280, 1024};
        default:
            return {FormXYInfo.FormWidth / UPs_hWnd::kTwipsPerPixelX,
                    FormXYInfo.FormHeight / UPs_hWnd::kTwipsPerPixelY};
    }
}

void placeFramed(runtime::PrintEngine& vsP, const QRectF& area, const QImage& picture) {
    // The rectangle serves both the picture and the frame. The frame is drawn second and without
    // fill, or it would cover the picture. drawMapControls sets neither fill nor pen and draws its
    // boxes with those left here.
    vsP.setDrawRect(area.left(), area.top(), area.right(), area.bottom());
    vsP.drawPicture(picture);
    vsP.setFill(runtime::PrintEngine::kNoShade);
    vsP.setPen(kBlack, kFramePen);
    vsP.drawRectangle();
}

// The designer's form window copied while the wizard is out of its way.
void copyBitmap(vbide::VBComponent& component, const std::string& formName,
                runtime::PictureBox& pic) {
    runtime::guarded("Kamro_PrintForm", "copyBitmap", [&](runtime::Guard& g) {
        vbide::Window& window = component.designerWindow();
        g([&] { component.activate(); });
        g([&] { window.setFocus(); });
        // Clears the selection so that no selection handles appear in the copy.
        g([&] { runtime::objectOf(component.designer()).selectedVBControls().clear(); });
        // Asks whether the wizard is loaded before fetching it; without one the copy is made with
        // nothing to move.
        QWidget* wizard = runtime::Forms::isLoaded<frmFormPrint>()
                              ? &runtime::Forms::get<frmFormPrint>()
                              : nullptr;
        // One screen width to the left: on a screen 1920 wide, a wizard at x 300 goes to -1620 and
        // comes back to 300 after the copy.
        int shift = QGuiApplication::primaryScreen()->geometry().width();
        if (wizard) wizard->move(wizard->x() - shift, wizard->y());
        UPs_hWnd::FormPrint_Form2Picture(formName, pic, true);
        if (wizard) wizard->move(wizard->x() + shift, wizard->y());
    });
}

void drawMapControls(runtime::PrintEngine& vsP, const QRectF& area, QSize reference) {
    const FormPrintSettings& record = settings();
    UPs_vsPrinter::vsPrinter_SetFont(vsP, record.Fonts[fontMap]);
    // Page units per twip. An area 4800 wide that stands for 640 pixels at 15 twips, or 9600
    // twips, gives 0.5, so a control at X 1200 lands 600 units right of the origin.
    double sx = area.width() / (reference.width() * UPs_hWnd::kTwipsPerPixelX);
    double sy = area.height() / (reference.height() * UPs_hWnd::kTwipsPerPixelY);
    double originX = area.left();
    double originY = area.top();
    // Control positions count from the client area, so on a form with a frame the origin moves in
    // by the scaled border.
    if (FormXYInfo.NoFrame == 0) {
        originX += vb::CLng(FormXYInfo.BorderX * sx);
        originY += vb::CLng(FormXYInfo.BorderY * sy);
    }
    for (std::size_t r = 1; r < CntrArray.size(); ++r) {
        const UPs_Wizard::CntrEntry& row = CntrArray[r];
        // Menus are controls without a place on the form's surface.
        if (vb::UCase(row.ClassName) == "MENU") continue;
        try {
            double x1 = originX + row.X * sx;
            double y1 = originY + row.Y * sy;
            vsP.setDrawRect(x1, y1, x1 + row.Width * sx, y1 + row.Height * sy);
            vsP.drawRectangle();
            // The text starts at the top edge of the box, and each property ends with a line break
            // that moves it down. The break does not return to the box's left edge, so CurrentX is
            // set again for each line.
            vsP.setCurrentY(y1);
            for (int i = 0; i < kPropCols; ++i) {
                if (!bit(record.CntrMap, i)) continue;
                vsP.setCurrentX(x1);
                vsP.appendText(std::string(" ").append(columnText(i, r)).append("\r\n"));
            }
        } catch (const runtime::VbError&) {
            // A control the page cannot show is left off the map.
        }
    }
}

void printGraphics(runtime::PrintEngine& vsP, vbide::VBComponent& component,
                   const std::string& formName, runtime::PictureBox& pic, double tableWidth) {
    runtime::guarded("Kamro_PrintForm", "printGraphics", [&](runtime::Guard& g) {
        const FormPrintSettings& record = settings();
        bool bitmap = record.Inhalt[contentBitmap] != 0;
        bool map = record.Inhalt[contentMap] != 0;
        // The room left beside the table; tableWidth is 0 when none was printed.
        double width = vsP.pageWidth() - vsP.marginLeft() - vsP.marginRight() - tableWidth;
        if (width < 101) {
            runtime::ui().msgBox("There is no room available for graphics besides table !");
            return;
        }
        double height = vsP.pageHeight() - vsP.marginBottom() - vsP.marginTop();
        // width becomes the longer side of the pictures. Two pictures stand one above the other,
        // so each may take half the height: with 9000 units free across and a height of 14000,
        // both get 7000, while a single picture could use all 9000.
        width = std::min(width, bitmap && map ? std::round(height / 2) : height);
        QSize reference = referenceSize(record.BmpVerh);
        // Without a measured designer window there is nothing to scale the form to.
        if (reference.width() <= 0 || reference.height() <= 0) return;
        // Both pictures are made in pic, one after the other, so it gets its size before either is
        // drawn.
        g([&] { pic.resize(reference.width() + 4, reference.height() + 4); });
        double aspect = static_cast<double>(reference.width()) / reference.height();
        // The longer side gets width, the other follows the aspect. With a width of 7000, 800 x
        // 600 gives 7000 x 5250, and an upright 600 x 800 gives 5250 x 7000.
        QSizeF size = aspect >= 1 ? QSizeF(width, width / aspect) : QSizeF(width * aspect, width);
        double left = vsP.marginLeft();
        double top = vsP.marginTop();
        if (bitmap) {
            copyBitmap(component, formName, pic);
            // Has to reach the page before the map is made, because FormPrint_MapBackground clears
            // the same pic.
            g([&] { placeFramed(vsP, QRectF(QPointF(left, top), size), pic.picture()); });
        }
        if (map) {
            FormPrint_MapBackground(pic);
            // Below a bitmap the map starts at half the height, which the limit on width keeps
            // free.
            QRectF area(QPointF(left, bitmap ? top + height / 2 : top), size);
            g([&] { placeFramed(vsP, area, pic.picture()); });
            drawMapControls(vsP, area, reference);
        }
    });
}

}  // namespace

// One record for the whole program, created on the first call. Callers get a reference, so a
// change made through it is seen by all the others.
FormPrintSettings& settings() {
    static FormPrintSettings record;
    return record;
}

// Gives the text of one column for one control, for the table and the map alike. column must be
// below kPropCols and row below CntrArray.size(), as neither is checked. Properties are found
// through the PropIdx set by chooseProperties, so CntrArray must have been read after that choice.
std::string columnText(int column, std::size_t row) {
    const PropCol& definition = settings().PropCols[static_cast<std::size_t>(column)];
    const UPs_Wizard::CntrEntry& entry = CntrArray[row];
    std::string title = vb::UCase(definition.Bez);
    // Bracketed titles are matched in any case and built from the entry's own fields. "[LEFT/TOP]"
    // shows RawLeft and RawTop, whereas the map draws with X and Y. An unknown title in brackets
    // prints "[?]".
    if (vb::StartsWith(title, "[")) {
        auto number = [](float value) { return runtime::Variant(value).toString(); };
        if (title == "[TYPENAME]") return entry.ClassName;
        if (title == "[LFDNR]") return std::to_string(row);
        if (title == "[NAME+INDEX]") return entry.DisplayName;
        if (title == "[LEFT/TOP]") return number(entry.RawLeft) + "/" + number(entry.RawTop);
        if (title == "[WIDTH/HEIGHT]") return number(entry.Width) + "/" + number(entry.Height);
        return "[?]";
    }
    if (definition.PropIdx <= 0) return "";
    const runtime::Variant& value = entry.Props[static_cast<std::size_t>(definition.PropIdx)];
    std::string text = value.toString();
    // A control that lacks the property shows "-", while one whose property is empty shows an
    // empty text.
    return text == UPs_Wizard::kNoProperty ? "-" : text;
}

// Mode 1 reads the settings; any other value writes them. Both ways use the same sections and
// keys, so a new setting has to be added to both branches.
void FormPrint_LaSi_Ini(std::int16_t mode) {
    runtime::guarded("Kamro_PrintForm", "FormPrint_LaSi_Ini", [&](runtime::Guard& g) {
        FormPrintSettings& record = settings();
        // Selects this tool's settings and must precede the reads and writes below, which name
        // only a section and a key.
        g([] { UPs_Ini::Ini_Kamro(kTool); });
        UPs_vsPrinter::vsPrinter_LaSi_DrKoFu(mode, "Config", record.Printer, record.KoFu);
        auto integer = [&](const char* section, const std::string& key, std::int32_t fallback) {
            return g([&] { return UPs_Ini::Ini_GetLong(section, key, fallback); });
        };
        for (int i = 0; i < 3; ++i) {
            std::string key = "Inhalt" + std::to_string(i);
            // All three contents default to 1, so without stored values the form prints with
            // bitmap, table and map. The column masks below default to 0, so no property is ticked
            // then.
            if (mode == 1)
                record.Inhalt[static_cast<std::size_t>(i)] = vb::CInt(integer("Config", key, 1));
            else
                UPs_Ini::Ini_PutVar("Config", key, record.Inhalt[static_cast<std::size_t>(i)]);
        }
        if (mode == 1) {
            record.BmpVerh = vb::CInt(integer("Config", "BmpVerh", 0));
            record.CntrMap = integer("Config", "CntrMap", 0);
            record.CntrTab = integer("Config", "CntrTab", 0);
        } else {
            UPs_Ini::Ini_PutVar("Config", "BmpVerh", record.BmpVerh);
            UPs_Ini::Ini_PutVar("Config", "CntrMap", record.CntrMap);
            UPs_Ini::Ini_PutVar("Config", "CntrTab", record.CntrTab);
        }
        for (int i = 0; i < kPropCols; ++i) {
            PropCol& column = record.PropCols[static_cast<std::size_t>(i)];
            std::string n = std::to_string(i);
            if (mode == 1) {
                column.Bez = g([&] { return UPs_Ini::Ini_GetString("Props", "Bez" + n, ""); });
                column.TabLeng = vb::CInt(integer("Props", "TabLeng" + n, 5));
            } else {
                UPs_Ini::Ini_PutVar("Props", "Bez" + n, column.Bez);
                UPs_Ini::Ini_PutVar("Props", "TabLeng" + n, column.TabLeng);
            }
        }
        // All the fonts are kept, under the keys Font0, Font1 and so on, including those that have
        // no line in the wizard.
        for (std::size_t k = 0; k < record.Fonts.size(); ++k)
            UPs_Fonts::Font_LaSi(record.Fonts[k], mode, "Font" + std::to_string(k));
    });
}

void FormPrint_MapBackground(runtime::PictureBox& pic) {
    runtime::guarded("Kamro_PrintForm", "FormPrint_MapBackground", [&](runtime::Guard& g) {
        // pic may still hold the bitmap of the designer window.
        g([&] { pic.cls(); });
        const UPs_hWnd::FormXYInfoRec& info = FormXYInfo;
        // Turns twips into pixels in floating point, so that fractions are not lost: 100 twips at
        // 15 to the pixel are 6.67.
        auto pixels = [](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
            return QRectF(
                x / double(UPs_hWnd::kTwipsPerPixelX), y / double(UPs_hWnd::kTwipsPerPixelY),
                w / double(UPs_hWnd::kTwipsPerPixelX), h / double(UPs_hWnd::kTwipsPerPixelY));
        };
        // The painter ends with this lambda, before update() asks for the finished picture to be
        // shown.
        g([&] {
            QPainter painter(&pic.picture());
            painter.setPen(Qt::black);
            if (info.NoFrame == 0) {
                painter.setBrush(QColor(192, 192, 192));
                painter.drawRect(pixels(0, 0, info.FormWidth, info.FormHeight));
            }
            // The white client area is painted over the grey window, so that grey remains as title
            // bar and border. A form without a frame has its client area at 0, 0.
            QPointF client =
                info.NoFrame == 0 ? QPointF(info.BorderX, info.BorderY) : QPointF(0, 0);
            painter.setBrush(Qt::white);
            painter.drawRect(pixels(vb::CLng(client.x()), vb::CLng(client.y()), info.ClientWidth,
                                    info.ClientHeight));
        });
        pic.update();
        // Lets the pending repaint happen now, before printing goes on.
        runtime::ui().doEvents();
    });
}

void startFormDocument(runtime::PrintEngine& vsP, const std::string& formName) {
    runtime::guarded("Kamro_PrintForm", "startFormDocument", [&](runtime::Guard& g) {
        const FormPrintSettings& record = settings();
        // Header, footer, columns and page frame are set before startDoc, so that they already
        // hold for the first page.
        UPs_vsPrinter::vsPrinter_KopfFuss(vsP, formName, record.Fonts[fontKoFu], record.KoFu);
        // A source listing may have left its columns and page frame in the engine.
        g([&] { vsP.setColumns(1); });
        g([&] { vsP.setPageBorder(0); });
        vsP.setDocumentName(formName);
        vsP.startDoc();
    });
}

void printForm(runtime::PrintEngine& vsP, const std::string& formName, runtime::PictureBox& pic) {
    runtime::guarded("Kamro_PrintForm", "printForm", [&](runtime::Guard& g) {
        const FormPrintSettings& record = settings();
        bool table = record.Inhalt[contentTable] != 0;
        bool graphics = record.Inhalt[contentBitmap] != 0 || record.Inhalt[contentMap] != 0;
        vbide::VBComponent* component = g([&] {
            return &runtime::objectOf(VBInst().activeVBProject()).vbComponents().item(formName);
        });
        // Without the component there is nothing to measure or print.
        if (!component) return;
        // The graphics measure the designer window: it is opened for them and closed
        // again when it was not open before.
        vbide::Window& window = component->designerWindow();
        // Has to be read before activate(), which opens the window and would hide its earlier
        // state.
        bool wasVisible = g([&] { return window.visible(); });
        if (graphics) g([&] { component->activate(); });
        if (table || record.Inhalt[contentMap] != 0) {
            // Must precede the read, which collects the values of the properties named in
            // CntrPropNames.
            chooseProperties();
            UPs_Wizard::VBP_CntrArray_Read(formName, true, false);
        } else {
            // The full-scale bitmap is measured on the form it shows.
            std::int16_t status = -1;
            UPs_hWnd::hWnd_FormXY(*component, status);
        }
        // The table goes first, because its width decides how much room the graphics have.
        double tableWidth = table ? printTable(vsP, graphics) : 0;
        if (graphics) printGraphics(vsP, *component, formName, pic, tableWidth);
        // Only after the graphics, since copyBitmap takes its picture from the open window. A
        // window the user already had open stays open.
        if (graphics && !wasVisible) g([&] { window.close(); });
    });
}

}  // namespace Kamro_PrintForm
