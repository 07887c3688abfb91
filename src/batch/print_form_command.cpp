/*
 * Prints the forms of a project, one after the other, into one PDF file. parsePrintFormArguments
 * collects the options, and runPrintForm loads the project, chooses the components that have a
 * designer, reads the print settings and opens an IDE window for the designers to draw in. Then
 * the print engine is set up, each form is printed with its own header and footer, and printDoc
 * ends the work once no failure has been noted.
 */
#include "batch/print_form_command.h"

#include "addin/settings/ups_ini.h"
#include "batch/batch_session.h"
#include "batch/batch_windows.h"
#include "printing/kamro_print_form.h"
#include "runtime/picture_box.h"
#include "runtime/print/print_engine.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/app_object.h"
#include "services/ups_vsprinter.h"
#include "vbide/gui/main_window.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace vbkamro {

namespace {

constexpr int kWritten = 0;
constexpr int kFailed = 2;

// Decides what counts as a form here: besides plain and MDI forms also user controls, property
// pages and document objects. Standard and class modules fall out.
bool hasDesigner(vbide::ComponentType type) {
    using vbide::ComponentType;
    return type == ComponentType::VBForm || type == ComponentType::VBMDIForm ||
           type == ComponentType::UserControl || type == ComponentType::PropPage ||
           type == ComponentType::DocObject;
}

// The forms to print, in the project's order; nothing, after a message, when a named one
// is missing.
std::optional<std::vector<std::string>> chosenForms(vbide::model::Project& project,
                                                    const std::vector<std::string>& names,
                                                    std::ostream& err) {
    // Collected first even when names are given, so a name that belongs to a module without a
    // designer is reported like one that does not exist.
    std::vector<std::string> forms;
    for (vbide::VBComponent& component : project.vbComponents())
        if (hasDesigner(component.type())) forms.push_back(component.name());
    if (names.empty()) {
        if (forms.empty()) err << "vbkamro: the project has no forms to print\n";
        return forms.empty() ? std::nullopt : std::optional(forms);
    }
    std::vector<std::string> chosen;
    // Named forms are listed in the order of the names, and a form named twice is listed twice.
    // Text comparison ignores case, so "form1" finds "Form1", and the project's own spelling is
    // what gets passed on.
    for (const std::string& name : names) {
        auto same = [&](const std::string& form) {
            return vb::Equals(form, name, vb::Compare::Text);
        };
        auto found = std::find_if(forms.begin(), forms.end(), same);
        if (found == forms.end()) {
            err << "vbkamro: the project has no form " << name << "\n";
            return std::nullopt;
        }
        chosen.push_back(*found);
    }
    return chosen;
}

}  // namespace

std::optional<PrintFormOptions> parsePrintFormArguments(const std::vector<std::string>& args,
                                                        std::string& error) {
    PrintFormOptions options;
    bool projectGiven = false;
    // Starts behind args[0], the word "form", which the caller has already tested and which is not
    // looked at again here.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool takesValue = arg == "--form" || arg == "-o" || arg == "--output";
        // Guards the ++i in the branches below: a value option in last place has nothing to take.
        if (takesValue && i + 1 == args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--form") {
            options.forms.push_back(args[++i]);
        } else if (arg == "-o" || arg == "--output") {
            options.output = args[++i];
        } else if (!takeProjectArgument(arg, "-", options.project, projectGiven, error)) {
            return std::nullopt;
        }
    }
    if (!printArgumentsGiven(options.output, projectGiven, error)) return std::nullopt;
    return options;
}

int runPrintForm(const PrintFormOptions& options, const std::string& addInFolder, std::ostream& out,
                 std::ostream& err) {
    using namespace Kamro_PrintForm;
    // Declared before the session and the window, which refer to it, so that it is destroyed after
    // them.
    vbide::model::Ide ide;
    vbide::model::Project* project = loadProject(ide, options.project, err);
    if (!project) return kFailed;
    BatchSession session(err, ide);
    BatchWindows windows(err);
    auto forms = chosenForms(*project, options.forms, err);
    if (!forms) return kFailed;

    App().Path = addInFolder;
    App().EXEName = "vbkamro";
    UPs_Ini::Ini_Init(addInFolder + "/VBKAMRO5.INI");
    // Fills the settings that the printer setup and the headers below are taken from, so it has to
    // come before both.
    FormPrint_LaSi_Ini(1);

    // The designers draw themselves in the stand-in IDE's window, off any display.
    vbide::gui::MainWindow window(ide);
    window.resize(1280, 1024);
    window.show();
    runtime::PictureBox pic;

    runtime::PrintEngine vsP;
    vsP.setOutputFile(options.output);
    // A copy: only this run prints to the PDF device, and the stored printer name stays as it is.
    UPs_vsPrinter::PrinterSetup setup = settings().Printer;
    setup.Name =
        std::string(runtime::PrintEngine::pdfDevice()) + " on " + runtime::PrintEngine::pdfPort();
    // Preset to a failure, so only a setup that reports 0 lets the run go on.
    std::int16_t status = -1;
    UPs_vsPrinter::vsPrinter_Init(vsP, setup, status, true);
    if (status != 0 || session.failed) return kFailed;
    for (std::size_t i = 0; i < forms->size(); ++i) {
        const std::string& form = (*forms)[i];
        // The first form opens the document; each later one needs a new page and then a header and
        // footer with its own name. For forms A, B and C that makes one start and two page breaks.
        if (i == 0) {
            startFormDocument(vsP, form);
        } else {
            vsP.newPage();
            UPs_vsPrinter::vsPrinter_KopfFuss(vsP, form, settings().Fonts[fontKoFu],
                                              settings().KoFu);
        }
        printForm(vsP, form, pic);
    }
    vsP.setDocumentName(project->name());
    // printForm returns no result, so failures noted in the session are caught here, before the
    // document is closed and output.
    if (session.failed) return kFailed;
    vsP.endDoc();
    try {
        vsP.printDoc();
    } catch (const runtime::VbError& error) {
        err << "vbkamro: " << error.description() << "\n";
        return kFailed;
    }
    out << "FormPrint: " << vsP.pageCount() << (vsP.pageCount() == 1 ? " page" : " pages") << " of "
        << forms->size() << (forms->size() == 1 ? " form" : " forms") << " written to "
        << options.output << "\n";
    return kWritten;
}

}  // namespace vbkamro
