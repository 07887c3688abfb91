/*
 * Loads the built add-in library with dlopen and uses it through its exported entry points alone.
 * Each test gets a fresh handle and a temporary configuration folder, so registering the class
 * does not touch the user's own settings.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "runtime/settings/com_registry.h"
#include "support/scoped_environment.h"
#include "vbide/api/extensibility.h"

namespace {

// The add-in library as the IDE loads it.
class AddInLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves the functions at load time, so an unresolved one fails here with
        // dlerror() and not in the middle of a test.
        handle = dlopen(VBK_ADDIN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when there is no handle to close.
        if (handle) dlclose(handle);
    }

    template <class Function>
    Function entry(const char* name) {
        return reinterpret_cast<Function>(dlsym(handle, name));
    }

    // Must be declared before configHome, whose initializer uses its path.
    QTemporaryDir config;
    testing_support::ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.path().toUtf8()};
    void* handle = nullptr;
};

TEST_F(AddInLibrary, ExportsTheFourEntryPointsAndNothingElse) {
    EXPECT_NE(entry<DllRegisterServerFunction>("DllRegisterServer"), nullptr);
    EXPECT_NE(entry<DllUnregisterServerFunction>("DllUnregisterServer"), nullptr);
    EXPECT_NE(entry<DllGetClassObjectFunction>("DllGetClassObject"), nullptr);
    EXPECT_NE(entry<DllCanUnloadNowFunction>("DllCanUnloadNow"), nullptr);
    // The mangled name of vbp_AddIn::BusyFlag, an internal variable that must stay hidden.
    EXPECT_EQ(dlsym(handle, "_ZN9vbp_AddIn8BusyFlagE"), nullptr);
}

TEST_F(AddInLibrary, CreatesTheConnectObjectByItsProgId) {
    auto getClassObject = entry<DllGetClassObjectFunction>("DllGetClassObject");
    auto canUnloadNow = entry<DllCanUnloadNowFunction>("DllCanUnloadNow");

    vbide::IDTExtensibility* object = nullptr;
    EXPECT_EQ(getClassObject("Other.Connect", &object), vbide::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(canUnloadNow(), vbide::S_OK);

    ASSERT_EQ(getClassObject("VBKamro.Connect", &object), vbide::S_OK);
    ASSERT_NE(object, nullptr);
    // S_FALSE means that an object is still alive and the library must stay loaded; once the
    // caller deletes the object, the answer is S_OK again.
    EXPECT_EQ(canUnloadNow(), vbide::S_FALSE);
    delete object;
    EXPECT_EQ(canUnloadNow(), vbide::S_OK);
}

TEST_F(AddInLibrary, RegistersItsProgIdWithItsOwnPath) {
    ASSERT_EQ(entry<DllRegisterServerFunction>("DllRegisterServer")(), vbide::S_OK);
    EXPECT_EQ(runtime::classLibrary("VBKamro.Connect"),
              QFileInfo(VBK_ADDIN_LIBRARY).absoluteFilePath().toStdString());

    EXPECT_EQ(entry<DllUnregisterServerFunction>("DllUnregisterServer")(), vbide::S_OK);
    EXPECT_EQ(runtime::classLibrary("VBKamro.Connect"), "");
}

}  // namespace
