/*
 * Lays out a window of fixed size and fills it from three sources: the command table gives the
 * faces, the application object the version and the settings file the web address. The constructor
 * creates and places all controls before Form_Load fills in version and picture. The address is
 * read only when the web button is clicked, so a change in the settings file counts without
 * reopening the window.
 */
#include "addin/form_vbp_info_usa.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "addin/command_table.h"
#include "addin/settings/ups_ini.h"
#include "runtime/ansi.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_string.h"
#include "services/app_object.h"

namespace {

// The twelve tools' faces, two rows of six.
QPixmap toolFaces() {
    // Six cells of 36 by two make 216 x 72, the size that the constructor gives Picture1; change
    // both together.
    constexpr int kCell = 36;
    QPixmap picture(6 * kCell, 2 * kCell);
    // A new QPixmap holds undefined pixels, and the faces do not cover their cells completely.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int n = 1; n <= 12; ++n) {
        QImage face = command_table::buttonFace(n);
        // n - 1 counts from 0, its remainder by 6 gives the column and its quotient the row: face
        // 8 gives 7, so column 1, row 1, at (36, 36).
        QRect cell((n - 1) % 6 * kCell, (n - 1) / 6 * kCell, kCell, kCell);
        QRect place(QPoint(), face.size() * 2);
        // A face is drawn at double size if that fits the width of the cell: 16 pixels become 32,
        // while 32 would become 64 and stay as they are. The height is not tested.
        if (place.width() > kCell) place.setSize(face.size());
        place.moveCenter(cell.center());
        painter.drawImage(place, face);
    }
    return picture;
}

}  // namespace

Form_VBP_Info_USA::Form_VBP_Info_USA()
    : runtime::AddInWindow(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                        Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint),
      Picture1(new QLabel(this)),
      lblProduct(new QLabel("VBKamro", this)),
      lblVersion(new QLabel(this)),
      lblText(new QLabel(this)),
      cmdOK(new QPushButton("&OK", this)),
      cmdWeb(new QPushButton("&Go Web", this)) {
    setWindowTitle("About VBKamro");
    runtime::setHelpContextId(*this, kHelpContext);
    setFixedSize(460, 250);

    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(16, 16, 216, 72);
    lblProduct->setObjectName("lblProduct");
    lblProduct->setGeometry(248, 16, 196, 36);
    QFont big = lblProduct->font();
    big.setPointSize(20);
    big.setBold(true);
    lblProduct->setFont(big);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setGeometry(248, 56, 196, 20);
    lblText->setObjectName("lblText");
    lblText->setGeometry(16, 104, 428, 88);
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setText(
        "An add-in for the Visual Basic 5 development environment.\n\n"
        "Twelve tools: error handlers and line numbers, comment and code templates, "
        "commenting and swapping code, key codes, menus, tab order and control arrays, "
        "and printing source code and forms.");
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(232, 208, 100, 25);
    cmdOK->setDefault(true);
    cmdWeb->setObjectName("cmdWeb");
    cmdWeb->setGeometry(344, 208, 100, 25);
    // Keeps Enter on the default button, \"&OK\", even while this button has the focus.
    cmdWeb->setAutoDefault(false);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdWeb, &QPushButton::clicked, this, &Form_VBP_Info_USA::cmdWeb_Click);
    Form_Load();
}

void Form_VBP_Info_USA::Form_Load() {
    runtime::guarded("Form_VBP_Info_USA", "Form_Load", [&](runtime::Guard& g) {
        lblVersion->setText(runtime::fromAnsi("5.0 Rev. " + vb::NumberText(App().Major) + "." +
                                              vb::NumberText(App().Minor) + "." +
                                              vb::NumberText(App().Revision)));
        g([&] { Picture1->setPixmap(toolFaces()); });
        runtime::centreOnScreen(*this);
    });
}

void Form_VBP_Info_USA::cmdWeb_Click() {
    runtime::guarded("Form_VBP_Info_USA", "cmdWeb_Click", [&](runtime::Guard& g) {
        std::string address =
            g([] { return UPs_Ini::Ini_GetString_NoKamro("VBKamro", "HomePage", ""); });
        g([&] { runtime::ui().shellOpen(address); });
    });
}
