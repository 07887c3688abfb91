/*
 * Shows a component's form in a scrollable window and keeps the picture in step with the model.
 * The view registers as a listener with the component's IDE; model events about its own component
 * end in a surface refresh or a mere repaint. Size changes of the form or the window, and
 * scrolling, all lead to placeSurface, which alone decides on the bars and moves the surface.
 */
#include "vbide/gui/designer_view.h"

#include <QScrollBar>
#include <QStyle>

#include "runtime/window_registry.h"
#include "vbide/gui/form_surface.h"
#include "vbide/model/component.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/ide.h"

namespace vbide::gui {

DesignerView::DesignerView(model::Component& component, QWidget* parent)
    : QWidget(parent),
      component_(component),
      surface_(new FormSurface(*component.formDesigner(), this)),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)) {
    setProperty(runtime::kWindowClassProperty, QStringLiteral("DesignerWindow"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusProxy(surface_);
    connect(horizontal_, &QScrollBar::valueChanged, this, &DesignerView::placeSurface);
    connect(vertical_, &QScrollBar::valueChanged, this, &DesignerView::placeSurface);
    component_.ide().addListener(*this);
    placeSurface();
}

DesignerView::~DesignerView() {
    component_.ide().removeListener(*this);
}

void DesignerView::propertyChanged(VBComponent& component, VBControl*, std::string_view) {
    if (&component == &component_) formChanged();
}

void DesignerView::controlsChanged(VBComponent& component) {
    if (&component == &component_) formChanged();
}

void DesignerView::selectedControlsChanged(VBComponent& component) {
    // A new selection changes no size, so a repaint is enough.
    if (&component == &component_) surface_->update();
}

void DesignerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSurface();
}

void DesignerView::formChanged() {
    // The refresh must come first: it gives the surface the size that placeSurface reads.
    surface_->refresh();
    placeSurface();
}

// Scroll bars show only where the form does not fit; the surface moves with them.
void DesignerView::placeSurface() {
    int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize form = surface_->size();
    bool needsHorizontal = form.width() > width();
    bool needsVertical = form.height() > height() - (needsHorizontal ? bar : 0);
    // A vertical bar takes width, so this is asked again. With a bar of 16, a 290x210 form in a
    // 300x200 view first needs only the vertical bar; then 290 > 284 brings the horizontal one
    // too.
    needsHorizontal = form.width() > width() - (needsVertical ? bar : 0);
    int visibleWidth = width() - (needsVertical ? bar : 0);
    int visibleHeight = height() - (needsHorizontal ? bar : 0);

    horizontal_->setVisible(needsHorizontal);
    vertical_->setVisible(needsVertical);
    horizontal_->setGeometry(0, height() - bar, visibleWidth, bar);
    vertical_->setGeometry(width() - bar, 0, bar, visibleHeight);
    // Shrinking a range can change the value and so re-enter placeSurface through valueChanged;
    // the nested call finds the same sizes and settles.
    horizontal_->setRange(0, std::max(0, form.width() - visibleWidth));
    vertical_->setRange(0, std::max(0, form.height() - visibleHeight));
    horizontal_->setPageStep(std::max(1, visibleWidth));
    vertical_->setPageStep(std::max(1, visibleHeight));
    surface_->move(needsHorizontal ? -horizontal_->value() : 0,
                   needsVertical ? -vertical_->value() : 0);
}

}  // namespace vbide::gui
