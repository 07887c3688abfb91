/*
 * Keeps the loaded windows in one list, in load order and keyed by type. Every lookup and change
 * goes through loaded(), which first drops the entries whose window is gone, so callers meet only
 * live windows.
 */
#include "runtime/forms.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace runtime {

namespace {

struct LoadedForm {
    std::type_index type;
    QPointer<QWidget> window;
};

std::vector<LoadedForm>& loaded() {
    static std::vector<LoadedForm> forms;
    // A window that Qt destroyed by itself is no longer loaded.
    std::erase_if(forms, [](const LoadedForm& form) { return form.window.isNull(); });
    return forms;
}

}  // namespace

int Forms::count() {
    return static_cast<int>(loaded().size());
}

bool Forms::unloadFirst() {
    auto& forms = loaded();
    if (forms.empty()) return false;
    QWidget* first = forms.front().window;
    // The entry goes before the window is deleted, so code run by the destructor can use Forms
    // without finding a half-destroyed window or upsetting this list operation.
    forms.erase(forms.begin());
    delete first;
    return true;
}

QWidget* Forms::find(std::type_index type) {
    auto& forms = loaded();
    auto it = std::find_if(forms.begin(), forms.end(),
                           [&](const LoadedForm& f) { return f.type == type; });
    return it == forms.end() ? nullptr : it->window.data();
}

void Forms::add(std::type_index type, QWidget* form) {
    // Does not look for a duplicate; get() calls it only after find() returned null.
    loaded().push_back({type, form});
}

void Forms::unload(std::type_index type) {
    auto& forms = loaded();
    auto it = std::find_if(forms.begin(), forms.end(),
                           [&](const LoadedForm& f) { return f.type == type; });
    if (it == forms.end()) return;
    QWidget* window = it->window;
    forms.erase(it);
    delete window;
}

}  // namespace runtime
