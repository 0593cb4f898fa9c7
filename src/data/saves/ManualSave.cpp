/*
 * Keeps save slots in a dictionary by id and remembers enough of the latest SetSave to reverse it.
 * SetSave records the replaced slot and the previous newest id, and RecoverSave puts both back.
 * The undo fields are registered as transient, apart from the stored ones.
 */
#include "data/saves/ManualSave.h"

#include <algorithm>

#include "data/DataEncoding.h"
#include "engine/time/Time.h"

namespace Zeph {

namespace {
// A slot with no save or no header counts as time 0, so it sorts behind slots with later times
// instead of being dereferenced.
int64_t TicksOf(const std::shared_ptr<SaveData>& save) {
    return save && save->saveInfo ? save->saveInfo->time.ticks : 0;
}
}  // namespace

std::shared_ptr<SaveData> ManualSave::GetSave(uint32_t id) const {
    const auto* slot = saveDic.Find(id);
    return slot ? *slot : nullptr;
}

// The save and its saveInfo must not be null. Example: with newest 3 and no slot 5, storing id 5
// leaves lastSave null, lastNewesetSaveId 3 and newestSaveId 5; RecoverSave then removes slot 5
// and makes 3 the newest again.
void ManualSave::SetSave(std::shared_ptr<SaveData> save) {
    newSaveId = save->saveInfo->id;
    if (auto* slot = saveDic.Find(newSaveId)) {
        lastSave = std::move(*slot);
        *slot = std::move(save);
    } else {
        lastSave = nullptr;
        saveDic.Add(newSaveId, std::move(save));
    }
    // Must run before the next line overwrites the value it saves.
    lastNewesetSaveId = newestSaveId;
    newestSaveId = newSaveId;
}

void ManualSave::RecoverSave() {
    auto* slot = saveDic.Find(newSaveId);
    if (!slot) return;
    if (lastSave)
        *slot = std::move(lastSave);
    else
        saveDic.Remove(newSaveId);
    newestSaveId = lastNewesetSaveId;
    lastNewesetSaveId = 0;
    // With the id back at 0, a second call finds no slot and returns early, provided no slot has
    // id 0.
    newSaveId = 0;
    lastSave = nullptr;
}

void ManualSave::ClearSave() {
    saveDic.Clear();
    newestSaveId = 0;
    time = Engine::Time::LocalNow();
}

std::vector<std::shared_ptr<SaveData>> ManualSave::GetSaveList() const {
    std::vector<std::shared_ptr<SaveData>> list;
    list.reserve(saveDic.Count());
    saveDic.ForEach([&](uint32_t, const std::shared_ptr<SaveData>& save) { list.push_back(save); });
    // The comparison is reversed to put later times first; equal times stay in the dictionary's
    // visiting order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return TicksOf(a) > TicksOf(b); });
    return list;
}

// Fills gaps: with slots 1, 2 and 4 it returns 3, and with no slots it returns 1.
int32_t ManualSave::GetNewSaveId() const {
    uint32_t id = 1;
    while (saveDic.ContainsKey(id)) ++id;
    return static_cast<int32_t>(id);
}

const Engine::ClassInfo& ManualSave::StaticClass() {
    static const auto info = Engine::RecordClass<ManualSave>("Zeph.ManualSave", std::string(kGameLibrary))
                                 .Field<&ManualSave::saveDic>("saveDic")
                                 .Field<&ManualSave::newestSaveId>("newestSaveId")
                                 .Field<&ManualSave::time>("time")
                                 .Transient<&ManualSave::newSaveId>("newSaveId")
                                 .Transient<&ManualSave::lastSave>("lastSave")
                                 .Transient<&ManualSave::lastNewesetSaveId>("lastNewesetSaveId")
                                 .Build();
    return *info;
}

const Engine::ClassRegistry& ManualSave::FileClasses() {
    static const Engine::ClassRegistry registry = [] {
        // Works on a copy, so adding ManualSave leaves SaveData's own registry unchanged.
        Engine::ClassRegistry r = SaveData::FileClasses();
        r.Add<ManualSave>();
        return r;
    }();
    return registry;
}

}  // namespace Zeph
