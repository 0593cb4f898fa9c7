/*
 * Builds the reflection descriptions of the enumerations for story counters, journal days and
 * radio days. The functions are overloads of one name: the unnamed argument's value is ignored and
 * its type alone picks the description.
 */
#include "data/saves/SystemSaveEnums.h"

#include <string>

#include "data/DataEncoding.h"
#include "engine/reflect/Record.h"

namespace Zeph {

// The description is built on the first call and kept in a function-local static, so later calls
// return the same object and callers may hold the reference.
const Engine::ClassInfo& ReflectEnum(ECakeType) {
    static const auto info = Engine::EnumClass("Zeph.ECakeType", std::string(kGameLibrary));
    return *info;
}

const Engine::ClassInfo& ReflectEnum(EBool) {
    static const auto info = Engine::EnumClass("Zeph.EBool", std::string(kGameLibrary));
    return *info;
}

const Engine::ClassInfo& ReflectEnum(EToiletTime) {
    static const auto info = Engine::EnumClass("Zeph.EToiletTime", std::string(kGameLibrary));
    return *info;
}

const Engine::ClassInfo& ReflectEnum(EOutcome) {
    static const auto info = Engine::EnumClass("Zeph.EOutcome", std::string(kGameLibrary));
    return *info;
}

const Engine::ClassInfo& ReflectEnum(ENoteBookDay) {
    static const auto info = Engine::EnumClass("Zeph.ENoteBookDay", std::string(kGameLibrary));
    return *info;
}

const Engine::ClassInfo& ReflectEnum(ERadioDay) {
    static const auto info = Engine::EnumClass("Zeph.ERadioDay", std::string(kGameLibrary));
    return *info;
}

}  // namespace Zeph
