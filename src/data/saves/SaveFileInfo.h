#pragma once
// The header of a save slot: which plot-tree node it belongs to, when and where it was made.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Enums.h"
#include "engine/core/DateTime.h"
#include "engine/reflect/Types.h"

namespace Zeph {

enum class ESavetype : int32_t {
    自动存档 = 0,
    手动存档 = 1,
};
const Engine::ClassInfo& ReflectEnum(ESavetype);

class SaveFileInfo : public Engine::RecordOf<SaveFileInfo> {
public:
    SaveFileInfo() = default;
    explicit SaveFileInfo(EDay day) : day(day) {}

    // The plot-tree node id.
    uint32_t id = 0;
    Engine::DateTime time;
    std::string name;
    ESavetype savetype = ESavetype::自动存档;
    std::optional<std::string> packageName;
    EDay day = EDay::None;
    EGameMap eGameMap = EGameMap::书店;
    EMapWeather eMapWeather = EMapWeather::白天;

    // Also takes the build's package name and the time.
    void UpdateInfo(EGameMap map, EMapWeather weather);

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
