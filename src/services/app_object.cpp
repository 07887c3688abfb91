/*
 * Holds the one App object, built on the first call.
 */
#include "services/app_object.h"

AppObject& App() {
    static AppObject app;
    return app;
}
