#pragma once
// The story state of one play-through, and of one save slot: header, map snapshot, open and finished
// tasks, story flags, reasoning progress, dialogue log and the lamp at home.

#include <cstdint>
#include <memory>

#include "core/Enums.h"
#include "data/saves/DialogLog.h"
#include "data/saves/OpenData.h"
#include "data/saves/SaveFileInfo.h"
#include "data/saves/TempMapData.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"
#include "story/reasoning/ReasoningInfo.h"

namespace Zeph {

// The desk lamp at home.
enum class ELampState : int32_t {
    关闭 = 0,
    打开 = 1,
};
const Engine::ClassInfo& ReflectEnum(ELampState);

class SaveData : public Engine::RecordOf<SaveData> {
public:
    static constexpr size_t kDialogLogLimit = 200;

    SaveData() : SaveData(EDay::None) {}
    explicit SaveData(EDay day);

    std::shared_ptr<SaveFileInfo> saveInfo;
    // Filled when a slot is made; null in the live save.
    std::shared_ptr<TempMapData> originMapData;
    std::shared_ptr<OpenData> openData;
    Engine::HashSet<int32_t> taskIdSet;
    Engine::HashSet<int32_t> finishedTask;
    // The task whose completion made the slot.
    int32_t lastTaskId = -1;
    bool otherStoryLine = false;
    bool seductiveCamera = false;
    std::shared_ptr<ReasoningInfo> reasoningInfo;
    // Oldest first.
    Engine::List<std::shared_ptr<DialogLog>> dialogLogList;
    int32_t lampState = 0;

    // The slot of a plot-tree node: its id, and the day after the node's. False, logged, for a node the
    // plot-tree table does not have.
    bool SetFixedId(uint32_t plotId);
    // Keeps the newest kDialogLogLimit lines.
    void AddDialogLog(int32_t characterId, uint32_t dialogId);
    ELampState LampState() const { return static_cast<ELampState>(lampState); }
    void LampState(ELampState state) { lampState = static_cast<int32_t>(state); }

    static const Engine::ClassInfo& StaticClass();
    // Everything a slot may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
