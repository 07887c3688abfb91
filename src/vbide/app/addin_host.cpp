/*
 * Takes an add-in from a ProgID to a live object and back. Connecting finds the library, has it
 * create the object, hands over the IDE root and only then stores the object, so the list of
 * connections holds just add-ins whose onConnection returned. Exceptions from calls into an add-in
 * are caught here and end as a problem text or are passed over.
 */
#include "vbide/app/addin_host.h"

#include <algorithm>
#include <exception>

#include "runtime/paths.h"
#include "runtime/settings/com_registry.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "vbide/app/addin_library.h"
#include "vbide/app/addin_list.h"

namespace vbide::app {

namespace {

// Rethrows the stored exception so that its type picks the wording: a VbError numbered 75 gives
// "error 75 (...)" with its description in the brackets.
std::string describe(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const runtime::VbError& error) {
        return "error " + std::to_string(error.number()) + " (" + error.description() + ")";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace

AddInHost::AddInHost(VBE& vbe) : vbe_(vbe) {}

AddInHost::~AddInHost() {
    disconnectAll(DisconnectMode::HostShutdown);
}

std::vector<std::string> AddInHost::connectListed() {
    std::vector<std::string> problems;
    std::vector<IDTExtensibility*> started;
    for (const AddInEntry& entry : readAddInList()) {
        // Values other than 1 are skipped, and so is a repeated ProgID once an earlier entry has
        // connected it.
        if (entry.value != 1 || isConnected(entry.progId)) continue;
        std::string problem = connect(entry.progId, ConnectMode::Startup);
        if (!problem.empty()) {
            problems.push_back(problem);
        } else {
            // connect has just pushed the new add-in last, so back() is that one; the pointer only
            // borrows it from connected_.
            started.push_back(connected_.back().addIn.get());
        }
    }
    // A second pass, so that onStartupComplete comes only after the whole list has been tried.
    for (IDTExtensibility* addIn : started) {
        try {
            addIn->onStartupComplete();
        } catch (...) {
            // A connected add-in that fails here stays connected.
        }
    }
    return problems;
}

std::unique_ptr<IDTExtensibility> AddInHost::create(std::string_view progId, std::string& problem) {
    std::string name(progId);
    std::string path = runtime::classLibrary(progId);
    if (path.empty()) {
        problem = "The add-in " + name + " could not be loaded: it is not registered.";
        return nullptr;
    }
    std::string why;
    const AddInLibrary* library = loadAddInLibrary(path, why);
    if (!library || !library->getClassObject) {
        if (library) why = runtime::pathText(path) + " exports no DllGetClassObject";
        problem = "The add-in " + name + " could not be loaded: " + why;
        return nullptr;
    }
    IDTExtensibility* object = nullptr;
    // Starts as a failure, so a library that throws and leaves result unset is turned away below.
    int result = E_FAIL;
    try {
        result = library->getClassObject(name.c_str(), &object);
    } catch (...) {
        // A library that throws here creates nothing.
    }
    // Owned before the result is tested, so an object handed over along with a negative result is
    // deleted. S_FALSE (1) with an object passes.
    std::unique_ptr<IDTExtensibility> addIn(object);
    if (result < 0 || !addIn) {
        problem = "The add-in " + name + " could not be loaded: " + runtime::pathText(path) +
                  " does not create it (result " + std::to_string(result) + ").";
        return nullptr;
    }
    return addIn;
}

std::string AddInHost::connect(std::string_view progId, ConnectMode mode) {
    if (isConnected(progId)) return {};
    std::string problem;
    std::unique_ptr<IDTExtensibility> addIn = create(progId, problem);
    if (!addIn) return problem;
    try {
        addIn->onConnection(vbe_, mode);
    } catch (...) {
        return "The add-in " + std::string(progId) +
               " failed to connect: " + describe(std::current_exception()) + ".";
    }
    connected_.push_back({std::string(progId), std::move(addIn)});
    return {};
}

void AddInHost::disconnect(std::string_view progId, DisconnectMode mode) {
    auto found = std::find_if(connected_.begin(), connected_.end(), [&](const Connection& c) {
        return vb::Equals(c.progId, progId, vb::Compare::Text);
    });
    if (found == connected_.end()) return;
    // Moved out and erased first, so isConnected already says false while onDisconnection runs;
    // the object is destroyed when this method returns.
    std::unique_ptr<IDTExtensibility> addIn = std::move(found->addIn);
    connected_.erase(found);
    try {
        addIn->onDisconnection(mode);
    } catch (...) {
        // It is gone from the IDE whatever it says.
    }
}

void AddInHost::disconnectAll(DisconnectMode mode) {
    // The last connected goes first.
    while (!connected_.empty()) {
        // A copy, because disconnect erases the entry that a view would point into.
        std::string progId = connected_.back().progId;
        disconnect(progId, mode);
    }
}

bool AddInHost::isConnected(std::string_view progId) const {
    return std::any_of(connected_.begin(), connected_.end(), [&](const Connection& c) {
        return vb::Equals(c.progId, progId, vb::Compare::Text);
    });
}

void AddInHost::addInsUpdated() {
    for (const Connection& connection : connected_) {
        try {
            connection.addIn->onAddInsUpdate();
        } catch (...) {
            // Only a notice; a failure changes nothing.
        }
    }
}

}  // namespace vbide::app
