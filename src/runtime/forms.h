#pragma once

// VB's default form instances: the first use of a window class loads it, Unload
// destroys it, and the loaded windows can be walked in load order. The add-in's
// windows live here so that disconnection can unload every one of them.

#include <QWidget>
#include <typeindex>

namespace runtime {

class Forms {
public:
    // The loaded instance of Form, loaded now if it is not.
    template <class Form>
    static Form& get() {
        if (QWidget* loaded = find(typeid(Form))) return static_cast<Form&>(*loaded);
        auto* form = new Form();
        add(typeid(Form), form);
        return *form;
    }

    template <class Form>
    static bool isLoaded() {
        return find(typeid(Form)) != nullptr;
    }

    template <class Form>
    static void unload() {
        unload(typeid(Form));
    }

    static int count();
    // Unloads the window loaded first; false when none is loaded.
    static bool unloadFirst();

private:
    static QWidget* find(std::type_index type);
    static void add(std::type_index type, QWidget* form);
    static void unload(std::type_index type);
};

}  // namespace runtime
