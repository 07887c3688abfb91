/*
 * Builds a white dialog that carries the edited menu as a real menu bar. The constructor lays out
 * the window, then has MenTest_Create fill the bar from the shared menu list and its count; the
 * destructor hands the same bar to MenTest_Destroy. The close button stands outside the layout and
 * is placed by hand on each resize.
 */
#include "menukamro/form_menue_test.h"

#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "menukamro/form_menue_main.h"
#include "menukamro/kamro_menue_test.h"
#include "menukamro/kamro_menue_ups1.h"

namespace {

constexpr int kMargin = 8;

}  // namespace

Form_Menue_Test::Form_Menue_Test()
    : AddInWindow(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowMinMaxButtonsHint) {
    setObjectName("Form_Menue_Test");
    setWindowTitle("Test Menu");
    runtime::setHelpContextId(*this, Form_Menue_Main::kHelpContext);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    // A native menu bar would leave the window on platforms such as macOS; this keeps it inside
    // the dialog.
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    layout->addStretch();
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 240);
    Kamro_Menue_Test::MenTest_Create(*menuBar, Kamro_Menue_UPs1::Menu_List,
                                     Kamro_Menue_UPs1::Menu_Count);
}

Form_Menue_Test::~Form_Menue_Test() {
    // Qt deletes the child widgets only after this body, in the base destructors, so menuBar is
    // still valid here.
    Kamro_Menue_Test::MenTest_Destroy(*menuBar);
}

void Form_Menue_Test::resizeEvent(QResizeEvent* event) {
    AddInWindow::resizeEvent(event);
    // The button keeps to the lower right corner.
    QSize size = cmdClose->sizeHint().expandedTo(QSize(88, 28));
    cmdClose->setGeometry(width() - size.width() - kMargin, height() - size.height() - kMargin,
                          size.width(), size.height());
}
