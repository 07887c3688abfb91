/*
 * Shows an error dialog filled with made-up error data, without any error having happened. The
 * constructor builds the shared frames in this window, gives some of them other object names and
 * fills in the sample texts once. TestOnError then takes the comment text from the display
 * settings, lays the frames out by them and shows the window modally. It reads the settings anew
 * on each call, so they have to be up to date before it runs.
 */
#include "errorkamro/kamro_error/dialog_preview.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "errorkamro/kamro_error/frm_error_kamro.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "runtime/control_array.h"
#include "runtime/guard.h"
#include "runtime/multiline_text.h"
#include "runtime/qt_clock.h"
#include "runtime/ui.h"
#include "runtime/window_services.h"

// The public pointers are copied from controls_, which must therefore stay declared before them.
// The two middle protocol buttons change places: cmdProtokoll[1], EMail, is cmdProtocol[2], and
// cmdProtokoll[2], Save, is cmdProtocol[1].
ErrKamroTest::ErrKamroTest()
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      controls_(static_cast<QWidget&>(*this)),
      framHinweis(controls_.framComment),
      framFehler(controls_.framFehler),
      framInfo(controls_.framProgInfo),
      framProtokoll(controls_.framProtocol),
      cmdProtokoll{controls_.cmdProtocol[0], controls_.cmdProtocol[2], controls_.cmdProtocol[1],
                   controls_.cmdProtocol[3]},
      framCallStack(controls_.framCallStack),
      lstCallStack(controls_.lstCallStack),
      framAblauf(controls_.framContinue),
      cmdAblauf(controls_.cmdContinue),
      lblTestForm(new QLabel("TESTFORM !!!", this)) {
    setObjectName("ErrKamroTest");
    setWindowTitle("TEST:");
    runtime::setHelpContextId(*this, frmErrorKamro::kHelpContext);
    framHinweis->setObjectName("framHinweis");
    framInfo->setObjectName("framInfo");
    framProtokoll->setObjectName("framProtokoll");
    framAblauf->setObjectName("framAblauf");
    for (int i = 0; i < 4; ++i) {
        cmdProtokoll[i]->setObjectName(runtime::controlArrayName("cmdProtokoll", i));
        cmdAblauf[i]->setObjectName(runtime::controlArrayName("cmdAblauf", i));
        // The preview ends with any of its buttons; nothing else happens.
        connect(cmdProtokoll[i], &QPushButton::clicked, this, &QDialog::accept);
        connect(cmdAblauf[i], &QPushButton::clicked, this, &QDialog::accept);
    }
    const char* sample[] = {"11 (Division by Zero)", "ErrKamroTest", "TestOnError_Click", "60010"};
    for (int i = 0; i < 4; ++i)
        controls_.lblError[i]->setText(sample[i]);
    controls_.lblProgInfo->setText("Sample Application 1.0.0 - Your Company");

    QFont big("Arial", 28, QFont::Bold);
    lblTestForm->setObjectName("lblTestForm");
    lblTestForm->setFont(big);
    // Red, and see-through enough to leave the captions under it readable.
    lblTestForm->setStyleSheet("color: rgba(255, 0, 0, 140);");
    // The label lies on top of the frames; without this it would swallow clicks meant for the
    // buttons under it.
    lblTestForm->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblTestForm->adjustSize();
}

void ErrKamroTest::TestOnError() {
    runtime::guarded("ErrKamroTest", "TestOnError", [&](runtime::Guard& g) {
        const DialogSettings& settings = Kamro_Error::displaySettings();
        g([&] {
            controls_.lblComment->setText(runtime::fromAnsiLines(settings.Comment));
            ErrKamro_Layout(controls_, *this, settings);
            // Centred only after the layout, which changes the window's size: a 300 pixel label in
            // a 400 pixel window goes to x = 50.
            lblTestForm->move((width() - lblTestForm->width()) / 2,
                              (height() - lblTestForm->height()) / 2);
            lblTestForm->raise();
        });
        // The window can be shown more than once; without clearing, each test would add another
        // entry to the list.
        lstCallStack->clear();
        QString time = runtime::qtDateTime(runtime::ui().now()).toString("hh:mm:ss");
        lstCallStack->addItem(time + " TestOnError_Click()");
        runtime::ui().beep();
        runtime::windowServices().showModal(*this);
    });
}
