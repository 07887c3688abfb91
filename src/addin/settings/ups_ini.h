#pragma once

// The settings file: every read and write names the file set by Ini_Init, and every
// operation but Ini_GetString_NoKamro puts the tool prefix set by Ini_Kamro in front
// of the section name. There is no cache; each call goes to the file.

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/variant.h"

namespace UPs_Ini {

void Ini_Init(const std::string& path);
void Ini_Kamro(const std::string& name);
// The settings file set by Ini_Init.
const std::string& Ini_Path();

std::string Ini_GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue);
std::string Ini_GetString_NoKamro(const std::string& section, const std::string& key,
                                  const std::string& defaultValue);
std::int32_t Ini_GetLong(const std::string& section, const std::string& key,
                         std::int16_t defaultValue);
// A Boolean is written as "-1" or "0", anything else as its text. True when written.
bool Ini_PutVar(const std::string& section, const std::string& key, const runtime::Variant& value);

// Entries "key=value", each followed by one NUL.
std::string Ini_GetSection(const std::string& section);
// The same without the read limit: for a window that writes the whole section back.
std::string Ini_GetWholeSection(const std::string& section);
// entries: "key=value" each followed by one NUL, one more NUL at the end.
void Ini_PutSection(const std::string& section, const std::string& entries);
// Removes the section, its header line included.
void Ini_DelSection(const std::string& section);
// Runs writes so that the file gets all of them or, when it cannot be written, none:
// they are gathered and the file is replaced once at the end. Not guarded: a failure
// to write goes to the caller's guard.
void Ini_WriteAtOnce(const std::function<void()>& writes);

// A multi-line text as one string expression of generated code, and back.
std::string String_VB2INI(const std::string& text);
std::string String_INI2VB(const std::string& expression);

}  // namespace UPs_Ini
