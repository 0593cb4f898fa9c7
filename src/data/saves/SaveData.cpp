/*
 * Builds the state of a play-through, ties it to a plot-tree node and tells the reflection system
 * how to store it. A new save gets its header, flags and reasoning record at construction;
 * SetFixedId later gives the header the node's id and day, and AddDialogLog appends to a bounded
 * history. StaticClass names the stored fields, while FileClasses gathers the types a save file
 * can contain, which ManualSave extends with its own.
 */
#include "data/saves/SaveData.h"

#include "data/DataEncoding.h"
#include "data/tables/TableService.h"
#include "engine/log/Log.h"
#include "story/movies/EventData.h"

namespace Zeph {

// These three objects exist from the start, so SetFixedId can write through saveInfo without a
// null check.
SaveData::SaveData(EDay day)
    : saveInfo(std::make_shared<SaveFileInfo>(day)),
      openData(std::make_shared<OpenData>()),
      reasoningInfo(std::make_shared<ReasoningInfo>()) {}

// The node is looked up before anything is written, so on failure the header keeps its former id
// and day.
bool SaveData::SetFixedId(uint32_t plotId) {
    const auto node = TableService::GetPlotTreeTable(plotId);
    if (!node) {
        Engine::Log::Error("SaveData: no plot-tree node " + std::to_string(plotId) + " to keep a slot for");
        return false;
    }
    saveInfo->id = plotId;
    // The table's day is one lower than the matching EDay value: a node day of 0 becomes EDay
    // value 1.
    saveInfo->day = static_cast<EDay>(static_cast<int32_t>(node->day) + 1);
    return true;
}

void SaveData::AddDialogLog(int32_t characterId, uint32_t dialogId) {
    dialogLogList.push_back(std::make_shared<DialogLog>(characterId, dialogId));
    // Erases from the front so that exactly the newest kDialogLogLimit entries remain, even if the
    // list was more than one over. The size check also keeps the subtraction from reaching before
    // the beginning.
    if (dialogLogList.size() > kDialogLogLimit)
        dialogLogList.erase(dialogLogList.begin(),
                            dialogLogList.end() - static_cast<std::ptrdiff_t>(kDialogLogLimit));
}

const Engine::ClassInfo& SaveData::StaticClass() {
    static const auto info = Engine::RecordClass<SaveData>("Zeph.SaveData", std::string(kGameLibrary))
                                 .Field<&SaveData::saveInfo>("saveInfo")
                                 .Field<&SaveData::originMapData>("originMapData")
                                 .Field<&SaveData::openData>("openData")
                                 .Field<&SaveData::taskIdSet>("taskIdSet")
                                 .Field<&SaveData::finishedTask>("finishedTask")
                                 .Field<&SaveData::lastTaskId>("lastTaskId")
                                 .Field<&SaveData::otherStoryLine>("otherStoryLine")
                                 .Field<&SaveData::seductiveCamera>("seductiveCamera")
                                 .Field<&SaveData::reasoningInfo>("reasoningInfo")
                                 .Field<&SaveData::dialogLogList>("dialogLogList")
                                 .Field<&SaveData::lampState>("lampState")
                                 .Build();
    return *info;
}

// The unnamed parameter carries no information; its type alone selects the overload for this enum.
const Engine::ClassInfo& ReflectEnum(ELampState) {
    static const auto info = Engine::EnumClass("Zeph.ELampState", std::string(kGameLibrary));
    return *info;
}

const Engine::ClassRegistry& SaveData::FileClasses() {
    // The lambda runs once, on the first call, and later calls return the finished registry.
    static const Engine::ClassRegistry registry = [] {
        // A map snapshot keeps live movie operations.
        Engine::ClassRegistry r = EventData::FileClasses();
        // This list is written by hand and is not derived from the fields in StaticClass, so the
        // two have to be kept in step.
        r.Add<SaveData>();
        r.Add<SaveFileInfo>();
        r.Add<TempMapData>();
        r.Add<TempRoleData>();
        r.Add<OpenData>();
        r.Add<DialogLog>();
        r.Add<SVector3>();
        r.Add<ReasoningInfo>();
        r.Add<ReasoningPart>();
        r.Add<ReasoningQuestion>();
        r.Add<ReasoningTopic>();
        // Each value-initialised enum only picks its ReflectEnum overload. The pointers stay
        // usable if, as with ELampState above, the overload returns a static description.
        for (const Engine::ClassInfo* e :
             {&ReflectEnum(EDay{}), &ReflectEnum(EGameMap{}), &ReflectEnum(EMapWeather{}),
              &ReflectEnum(EMapMotion{}), &ReflectEnum(EIdleType{}), &ReflectEnum(ESavetype{})})
            r.Add(*e);
        return r;
    }();
    return registry;
}

}  // namespace Zeph
