/*
 * Gives each stored value a typed reader and writer, so that section names, key names and defaults
 * stand in one place. Numbers pass through storedNumber and saveNumber; the library path and the
 * introduction flags are written as text directly. Nothing is cached or guarded here, so errors
 * are left to the caller.
 */
#include "addin/settings/vbkamro_registry.h"

#include <limits>
#include <string>

#include "runtime/settings/program_settings.h"
#include "runtime/variant.h"
#include "runtime/vb_string.h"

namespace vbkamro_registry {

namespace {

constexpr std::string_view kApplication = "VBKamro";
constexpr std::string_view kBarPos = "BarPos";

std::int32_t storedNumber(std::string_view section, std::string_view key, std::int32_t fallback) {
    runtime::Variant stored(runtime::getSetting(kApplication, section, key));
    if (!stored.isNumeric()) return fallback;
    double number = stored.toDouble();
    // Tested as a double before the conversion, since a numeric text may exceed 32 bits:
    // \"3000000000\" gives the fallback instead of an overflow in CLng.
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return fallback;
    }
    return vb::CLng(number);
}

void saveNumber(std::string_view section, std::string_view key, std::int32_t number) {
    runtime::saveSetting(kApplication, section, key, vb::NumberText(number));
}

std::string_view sectionOf(Wizard wizard) {
    switch (wizard) {
        case Wizard::ErrorKamro:
            return "ErrorKamro";
        case Wizard::SourcePrint:
            return "SourcePrint";
        case Wizard::FormPrint:
            return "FormPrint";
    }
    // Reached only by a value outside the enumeration. A new wizard needs a case above, or its
    // flag would have no section name.
    return {};
}

}  // namespace

std::int32_t toolbarPosition() {
    return storedNumber(kBarPos, "Position", 1);
}
std::int32_t toolbarLeft(std::int32_t toolbarOwn) {
    return storedNumber(kBarPos, "Left", toolbarOwn);
}
std::int32_t toolbarRowIndex(std::int32_t toolbarOwn) {
    return storedNumber(kBarPos, "RowIndex", toolbarOwn);
}
std::int32_t toolbarTop(std::int32_t toolbarOwn) {
    return storedNumber(kBarPos, "Top", toolbarOwn);
}

void saveToolbarPlace(std::int32_t position, std::int32_t left, std::int32_t rowIndex,
                      std::int32_t top) {
    saveNumber(kBarPos, "Position", position);
    saveNumber(kBarPos, "Left", left);
    saveNumber(kBarPos, "RowIndex", rowIndex);
    saveNumber(kBarPos, "Top", top);
}

std::int32_t visibleButtons() {
    // 1048575 is 2^20 - 1. Bits are counted by button number, so bit 0 belongs to no button, and
    // button 20, which has no caption, is off by default.
    return storedNumber("Buttons", "Visible", 1048575);
}
void saveVisibleButtons(std::int32_t mask) {
    saveNumber("Buttons", "Visible", mask);
}

void saveDllPath(std::string_view path) {
    runtime::saveSetting(kApplication, "DLL", "Path", path);
}

bool iniFirst() {
    return storedNumber("Status", "IniFirst", 1) != 0;
}
void saveIniFirst(std::int32_t value) {
    // Stored as given, not reduced to 0 or 1; iniFirst takes any number but 0 as true.
    saveNumber("Status", "IniFirst", value);
}

bool introductionScreenSkipped(Wizard wizard) {
    // The default 0 shows the page until a flag is saved. The \"-1\" written below reads as true
    // here, as would any other number but 0.
    return storedNumber(sectionOf(wizard), "IntroductionScreen", 0) != 0;
}

void saveIntroductionScreenSkipped(Wizard wizard, bool skipped) {
    runtime::saveSetting(kApplication, sectionOf(wizard), "IntroductionScreen",
                         skipped ? "-1" : "0");
}

}  // namespace vbkamro_registry
