/*
 * Finds a component's designer window by its caption, works out where the form's client area lies
 * in it, and copies one of the two windows into a picture. hWnd_FormXY searches, measures in
 * pixels, converts to twips and then publishes the result in FormXYInfo. FormPrint_Form2Picture
 * calls it and reads handles and sizes back from that shared record, so it has to check the status
 * first: after a failure the record still describes an earlier component.
 */
#include <QApplication>
#include <QPainter>
#include <optional>

#include "runtime/guard.h"
#include "runtime/picture_box.h"
#include "runtime/qt_clock.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/ups_hwnd.h"
#include "services/vb_inst.h"
#include "vbide/api/vbide.h"

namespace UPs_hWnd {

FormXYInfoRec FormXYInfo;

namespace {

using runtime::WindowHandle;
using runtime::WindowRect;

std::int32_t twipsX(int pixels) {
    return pixels * kTwipsPerPixelX;
}

std::int32_t twipsY(int pixels) {
    return pixels * kTwipsPerPixelY;
}

bool isFormLike(vbide::ComponentType type) {
    return type == vbide::ComponentType::VBForm || type == vbide::ComponentType::VBMDIForm;
}

// The geometry in pixels; converted to twips once it is complete.
FormXYInfoRec measure(WindowHandle designer, const WindowRect& des, bool& found) {
    FormXYInfoRec info;
    info.hWndDesigner = designer;
    info.DesLeft = des.left;
    info.DesTop = des.top;
    info.DesWidth = des.width();
    info.DesHeight = des.height();
    WindowRect client;
    WindowRect outer;
    // Stays false until one of the two layouts below is recognised; until then the client fields
    // of info are not filled.
    found = false;
    if (vb::StartsWith(vb::UCase(runtime::getClassName(designer)), "THUNDER")) {
        runtime::getClientRect(designer, client);
        runtime::getWindowRect(designer, outer);
        // The side borders are taken as equal, and the bottom border as wide as they are. Outer
        // 816 x 638 around client 800 x 600 gives BorderX 8 and BorderY 638 - 600 - 8 = 30, so
        // BorderY is the whole strip above the client area.
        info.BorderX = vb::CLng((outer.width() - client.width()) / 2.0);
        info.BorderY = outer.height() - client.height() - info.BorderX;
        info.ClientLeft = info.BorderX;
        info.ClientTop = info.BorderY;
        info.ClientWidth = client.width();
        info.ClientHeight = client.height();
        info.FormWidth = outer.width();
        info.FormHeight = outer.height();
        info.NoFrame = 0;
        info.hWndClient = designer;
        info.hWndForm = 0;
        found = true;
        return info;
    }
    WindowHandle form = 0;
    // The search goes by class here, so the empty caption plays no part.
    hWnd_Rekursiv_Suche(designer, "", -1, form);
    if (form == 0) return info;
    runtime::getWindowRect(form, outer);
    runtime::getClientRect(form, client);
    std::string formClass = vb::UCase(runtime::getClassName(form));
    // These two classes have a frame to subtract. Other children found by the search are measured
    // as a whole in the branch below.
    if (formClass == "THUNDERFORM" || formClass == "THUNDERMDIFORM") {
        info.BorderX = vb::CLng((outer.width() - client.width()) / 2.0);
        info.BorderY = outer.height() - client.height() - info.BorderX;
        info.FormWidth = outer.width();
        info.FormHeight = outer.height();
        info.ClientLeft = outer.left + info.BorderX - info.DesLeft;
        // Counted up from the lower edge: bottom 700, designer top 50, client height 600 and
        // border 8 give 42. Counting down from the form's top at 62 gives the same, 62 - 50 + 30.
        info.ClientTop = outer.bottom - info.DesTop - client.height() - info.BorderX;
        info.NoFrame = 0;
    } else {
        info.ClientLeft = outer.left - info.DesLeft;
        info.ClientTop = outer.top - info.DesTop;
        info.FormWidth = outer.width();
        info.FormHeight = outer.height();
        info.BorderX = 0;
        info.BorderY = 0;
        info.NoFrame = -1;
    }
    info.ClientWidth = info.NoFrame ? outer.width() : client.width();
    info.ClientHeight = info.NoFrame ? outer.height() : client.height();
    info.hWndClient = form;
    info.hWndForm = form;
    found = true;
    return info;
}

// Converts positions and lengths in place, at 15 twips a pixel; handles and NoFrame stay. It must
// run once per measurement, since a second run would scale the values again.
void toTwips(FormXYInfoRec& info) {
    for (std::int32_t* x : {&info.DesLeft, &info.DesWidth, &info.ClientLeft, &info.ClientWidth,
                            &info.FormWidth, &info.BorderX})
        *x = twipsX(*x);
    for (std::int32_t* y : {&info.DesTop, &info.DesHeight, &info.ClientTop, &info.ClientHeight,
                            &info.FormHeight, &info.BorderY})
        *y = twipsY(*y);
}

}  // namespace

runtime::WindowHandle hWnd_Suche(const std::string& caption) {
    WindowHandle found = 0;
    runtime::guarded("UPs_hWnd", "hWnd_Suche", [&](runtime::Guard& g) {
        // The search compares upper-cased text, so the caption has to be upper-cased before it is
        // passed on.
        g([&] { hWnd_Rekursiv_Suche(runtime::desktopWindow(), vb::UCase(caption), 0, found); });
    });
    return found;
}

void hWnd_Rekursiv_Suche(runtime::WindowHandle parent, const std::string& upperCaption,
                         std::int16_t byClass, runtime::WindowHandle& found) {
    runtime::guarded("UPs_hWnd", "hWnd_Rekursiv_Suche", [&](runtime::Guard& g) {
        WindowHandle window = g([&] {
            return byClass != 0 ? runtime::findThunderChild(parent)
                                : runtime::findWindowByText(parent, upperCaption);
        });
        // A miss leaves found untouched, so callers have to set it to 0 beforehand to recognise
        // one.
        if (window != 0) found = window;
    });
}

void hWnd_FormXY(vbide::VBComponent& component, std::int16_t& status) {
    // Set first, so that each early return below reports a failure.
    status = -1;
    runtime::guarded("UPs_hWnd", "hWnd_FormXY", [&](runtime::Guard& g) {
        bool formLike = g([&] { return isFormLike(component.type()); });
        // Stays empty for components that are not forms, and for them nothing is put back later.
        std::optional<runtime::Variant> savedCaption;
        if (formLike) {
            g([&] {
                vbide::Property& caption = component.properties().item("Caption");
                // The old caption has to be read before the time is written over it.
                savedCaption = caption.value();
                caption.setValue(runtime::Variant(runtime::timeText()));
            });
        }
        WindowHandle designer = 0;
        // The window's caption is read after the property was changed, so the search looks for the
        // text shown now.
        g([&] { designer = hWnd_Suche(component.designerWindow().caption()); });
        // Comes before the return for a failed search, which would otherwise leave the time of day
        // in the form's caption.
        if (savedCaption)
            g([&] { component.properties().item("Caption").setValue(*savedCaption); });
        if (designer == 0) return;

        WindowRect des;
        g([&] { runtime::getWindowRect(designer, des); });
        bool found = false;
        FormXYInfoRec info = g([&] { return measure(designer, des, found); });
        if (!found) return;
        toTwips(info);
        // Copied as a whole after the conversion, so readers do not meet a half-filled record or
        // one in pixels.
        FormXYInfo = info;
        status = 0;
    });
}

void FormPrint_Form2Picture(const std::string& formName, runtime::PictureBox& box, bool formOnly) {
    runtime::guarded("Kamro_PrintForm", "FormPrint_Form2Picture", [&](runtime::Guard& g) {
        g([&] { box.cls(); });
        vbide::VBComponent* found = g([&] {
            return &runtime::objectOf(VBInst().activeVBProject()).vbComponents().item(formName);
        });
        if (!found) return;
        vbide::VBComponent& component = *found;
        g([&] { component.activate(); });
        std::int16_t status = -1;
        hWnd_FormXY(component, status);
        if (status != 0) return;

        const FormXYInfoRec& info = FormXYInfo;
        // Handle and size are taken from the shared record before events run below; a measurement
        // started by such an event does not change them.
        WindowHandle source = formOnly ? info.hWndClient : info.hWndDesigner;
        // The record is in twips and images are in pixels: a width of 12240 goes back to 816.
        QSize size =
            formOnly ? QSize(info.FormWidth / kTwipsPerPixelX, info.FormHeight / kTwipsPerPixelY)
                     : QSize(info.DesWidth / kTwipsPerPixelX, info.DesHeight / kTwipsPerPixelY);
        g([&] {
            vbide::Window& window = component.designerWindow();
            window.setVisible(true);
            window.setFocus();
        });
        // Lets the window that was just shown paint itself before its image is taken.
        runtime::ui().doEvents();
        g([&] {
            QImage image = runtime::windowImage(source);
            QPainter painter(&box.picture());
            // Replaces the picture's pixels, alpha included, instead of blending over them.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(0, 0), image, QRect(QPoint(0, 0), size));
        });
        g([&] { box.update(); });
        runtime::ui().doEvents();
    });
}

}  // namespace UPs_hWnd
