// The printing commands' library: what the program finds in it under
// kPrintingCommandsSymbol.

#include <QApplication>
#include <iostream>

#include "batch/print_command.h"
#include "batch/print_form_command.h"
#include "batch/printing_commands.h"
#include "runtime/decimal_point.h"

namespace {

bool drawsForms(const std::vector<std::string>& args) {
    return !args.empty() && args.front() == "form";
}

// The error stream carries the command's own messages; Qt's notes are no news for a
// build log.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

// Pages are laid out in fonts, which need a GUI application; the designers draw their
// bitmaps as widgets. Neither needs a display.
std::shared_ptr<void> application(const std::vector<std::string>& args, int& argc, char** argv) {
    qInstallMessageHandler(keepQtQuiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::shared_ptr<QCoreApplication> made;
    if (drawsForms(args)) {
        made = std::make_shared<QApplication>(argc, argv);
    } else {
        made = std::make_shared<QGuiApplication>(argc, argv);
    }
    runtime::keepDecimalPoint();
    return made;
}

std::optional<int> run(const std::vector<std::string>& args, const std::string& addInFolder,
                       std::ostream& out, std::ostream& err, std::string& error) {
    if (drawsForms(args)) {
        auto options = vbkamro::parsePrintFormArguments(args, error);
        return options ? std::optional(vbkamro::runPrintForm(*options, addInFolder, out, err))
                       : std::nullopt;
    }
    auto options = vbkamro::parsePrintArguments(args, error);
    if (!options) return std::nullopt;
    return vbkamro::runPrintSource(*options, addInFolder, out, err);
}

}  // namespace

extern "C" const vbkamro::PrintingCommands vbkamroPrintingCommands{&application, &run};
