/*
 * Loads add-in libraries and hands out their entry points. A static map keyed by resolved path
 * keeps the library object and its function pointers together. It is filled only after a load that
 * found an entry point, so a failed path is tried afresh on the next call.
 */
#include "vbide/app/addin_library.h"

#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <memory>

#include "runtime/ansi.h"
#include "runtime/paths.h"
#include "runtime/qt_paths.h"

namespace vbide::app {

namespace {

struct Loaded {
    std::unique_ptr<QLibrary> library;
    AddInLibrary entries;
};

std::map<std::string, Loaded>& loaded() {
    static std::map<std::string, Loaded> libraries;
    return libraries;
}

}  // namespace

const AddInLibrary* loadAddInLibrary(const std::string& path, std::string& problem) {
    QFileInfo file(runtime::qtPath(path));
    // The class registry keeps paths with their links resolved; so does this list.
    std::string absolute =
        runtime::fsPath(file.exists() ? file.canonicalFilePath() : file.absoluteFilePath());
    if (auto found = loaded().find(absolute); found != loaded().end())
        return &found->second.entries;
    if (!file.exists()) {
        problem = runtime::pathText(absolute) + ": file not found";
        return nullptr;
    }
    auto library = std::make_unique<QLibrary>(runtime::qtPath(absolute));
    // With this hint, where the platform supports it, unresolved symbols make load() fail instead
    // of surfacing at a later call.
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library->load()) {
        problem = runtime::toAnsi(library->errorString());
        return nullptr;
    }
    AddInLibrary entries{
        absolute,
        reinterpret_cast<DllRegisterServerFunction>(library->resolve("DllRegisterServer")),
        reinterpret_cast<DllUnregisterServerFunction>(library->resolve("DllUnregisterServer")),
        reinterpret_cast<DllGetClassObjectFunction>(library->resolve("DllGetClassObject"))};
    // One entry point is enough here, so a caller that needs a particular one must test it for
    // nullptr.
    if (!entries.registerServer && !entries.unregisterServer && !entries.getClassObject) {
        problem = runtime::pathText(absolute) +
                  ": not an add-in library (it exports no DllGetClassObject)";
        return nullptr;
    }
    Loaded& kept = loaded()[absolute];
    kept.library = std::move(library);
    kept.entries = entries;
    // Map elements do not move on later inserts, so this pointer stays valid as more libraries are
    // loaded.
    return &kept.entries;
}

}  // namespace vbide::app
