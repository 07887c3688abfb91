/*
 * Prints the source code of a project's modules into one PDF file. parsePrintArguments turns the
 * command line into options; runPrintSource loads the project, picks the modules, reads the stored
 * print settings, lays the given options over them and drives the print engine. The order matters:
 * settings are loaded before they are overridden, the printer is set up before the modules are
 * printed, and printDoc comes last, after the checks for failure.
 */
#include "batch/print_command.h"

#include <charconv>

#include "addin/settings/ups_ini.h"
#include "batch/batch_session.h"
#include "batch/batch_windows.h"
#include "printing/kamro_print_source.h"
#include "runtime/print/print_engine.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/app_object.h"
#include "services/ups_vsprinter.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace vbkamro {

namespace {

using namespace Kamro_PrintSource;

constexpr int kWritten = 0;
constexpr int kFailed = 2;

// Accepts the text only if from_chars consumes all of it and the value lies within low and high,
// both included. For 1 to 4, "4" gives 4, while "5", "2x", " 2" and an empty text give nothing.
std::optional<int> number(const std::string& text, int low, int high) {
    int value = 0;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// The modules to print, in the project's order; nothing, after a message, when a named
// one is missing or has no code.
std::optional<std::vector<ListedModule>> chosenModules(vbide::model::Project& project,
                                                       const std::vector<std::string>& names,
                                                       std::ostream& err) {
    std::vector<ListedModule> withCode;
    for (vbide::VBComponent& component : project.vbComponents()) {
        vbide::CodeModule* code = component.codeModule();
        // The entries point into the project's code modules, so the list must not outlive the
        // project.
        if (code && code->countOfLines() > 0) withCode.push_back({component.name(), code});
    }
    if (names.empty()) {
        if (withCode.empty()) err << "vbkamro: the project has no code to print\n";
        return withCode.empty() ? std::nullopt : std::optional(withCode);
    }
    std::vector<ListedModule> chosen;
    // Named modules are listed in the order of the names, and a name given twice is listed twice.
    // Text comparison ignores case, so "module1" finds "Module1".
    for (const std::string& name : names) {
        auto same = [&](const ListedModule& module) {
            return vb::Equals(module.name, name, vb::Compare::Text);
        };
        auto found = std::find_if(withCode.begin(), withCode.end(), same);
        if (found == withCode.end()) {
            err << "vbkamro: the project has no module " << name << " with code\n";
            return std::nullopt;
        }
        chosen.push_back(*found);
    }
    return chosen;
}

}  // namespace

std::optional<PrintSourceOptions> parsePrintArguments(const std::vector<std::string>& args,
                                                      std::string& error) {
    if (args.empty() || args.front() != "source") {
        error = "say what to print: print source or print form";
        return std::nullopt;
    }
    PrintSourceOptions options;
    bool projectGiven = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool takesValue = arg == "--module" || arg == "--columns" || arg == "--frame" ||
                          arg == "-o" || arg == "--output";
        // Checked ahead of the branches, so that their ++i cannot run past the last argument.
        if (takesValue && i + 1 == args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--module") {
            options.modules.push_back(args[++i]);
        } else if (arg == "--columns" || arg == "--frame") {
            bool columns = arg == "--columns";
            auto value = columns ? number(args[++i], 1, 4) : number(args[++i], 0, 7);
            // An unreadable number and one out of range both arrive here as an empty optional and
            // get the same message.
            if (!value) {
                error = arg + (columns ? " takes 1 to 4" : " takes 0 to 7");
                return std::nullopt;
            }
            (columns ? options.columns : options.frame) = value;
        } else if (arg == "-o" || arg == "--output") {
            options.output = args[++i];
        } else if (!takeProjectArgument(arg, "-", options.project, projectGiven, error)) {
            return std::nullopt;
        }
    }
    if (!printArgumentsGiven(options.output, projectGiven, error)) return std::nullopt;
    return options;
}

int runPrintSource(const PrintSourceOptions& options, const std::string& addInFolder,
                   std::ostream& out, std::ostream& err) {
    // Declared first and therefore destroyed last: the project, the session and the module
    // pointers below depend on it.
    vbide::model::Ide ide;
    vbide::model::Project* project = loadProject(ide, options.project, err);
    if (!project) return kFailed;
    BatchSession session(err, ide);
    BatchWindows windows(err);
    auto modules = chosenModules(*project, options.modules, err);
    if (!modules) return kFailed;

    App().Path = addInFolder;
    App().EXEName = "vbkamro";
    // The settings file is named before its section is chosen, and both precede the load; the
    // options can only be laid over the record after that, or the load would replace them.
    UPs_Ini::Ini_Init(addInFolder + "/VBKAMRO5.INI");
    UPs_Ini::Ini_Kamro("SourcePrint");
    buildKeywordList();
    SourcePrint_LaSi_Ini(1);
    SourcePrintSettings& record = settings();
    // Tests whether the option was given, not its value, so --frame 0 does set PageFrame to 0. The
    // record is a reference, so the change reaches the settings themselves.
    if (options.columns) record.Columns = static_cast<std::int16_t>(*options.columns);
    if (options.frame) record.PageFrame = static_cast<std::int16_t>(*options.frame);

    runtime::PrintEngine vsP;
    vsP.setOutputFile(options.output);
    // A copy, so the PDF device replaces the printer's name for this run only and the other stored
    // printer choices stay in use.
    UPs_vsPrinter::PrinterSetup setup = record.Printer;
    setup.Name =
        std::string(runtime::PrintEngine::pdfDevice()) + " on " + runtime::PrintEngine::pdfPort();
    // Starts as a failure, so a setup that never sets the status to 0 is not taken for a success.
    std::int16_t status = -1;
    UPs_vsPrinter::vsPrinter_Init(vsP, setup, status, true);
    if (status != 0 || session.failed) return kFailed;
    printModules(vsP, *modules);
    vsP.setDocumentName(project->name());
    // Trouble during printing is noted in the session rather than returned by printModules, so it
    // is looked up here before the document is finished.
    if (session.failed) return kFailed;
    vsP.endDoc();
    try {
        vsP.printDoc();
    } catch (const runtime::VbError& error) {
        err << "vbkamro: " << error.description() << "\n";
        return kFailed;
    }
    out << "SourcePrint: " << vsP.pageCount() << (vsP.pageCount() == 1 ? " page" : " pages")
        << " of " << modules->size() << (modules->size() == 1 ? " module" : " modules")
        << " written to " << options.output << "\n";
    return kWritten;
}

}  // namespace vbkamro
