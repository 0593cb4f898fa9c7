#pragma once
// The slots file's content: one save slot per reached plot-tree node, keyed by the node id, with a
// one-step undo of the last slot change for a write that fails.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/saves/SaveData.h"
#include "engine/core/DateTime.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"

namespace Zeph {

class ManualSave : public Engine::RecordOf<ManualSave> {
public:
    Engine::Dictionary<uint32_t, std::shared_ptr<SaveData>> saveDic;
    // 0: none.
    uint32_t newestSaveId = 0;
    Engine::DateTime time;

    // The undo state of the last SetSave; never stored.
    uint32_t newSaveId = 0;
    std::shared_ptr<SaveData> lastSave;  // null when the last SetSave added a slot
    uint32_t lastNewesetSaveId = 0;

    bool HasSave() const { return !saveDic.Empty(); }
    bool CheckSave(uint32_t id) const { return saveDic.ContainsKey(id); }
    std::shared_ptr<SaveData> GetSave(uint32_t id) const;
    std::shared_ptr<SaveData> GetNewestSave() const { return GetSave(newestSaveId); }
    // Stores the slot under its header's id, replacing a slot of the same node, and makes it the newest.
    void SetSave(std::shared_ptr<SaveData> save);
    // Undoes the last SetSave (the time stays); only one step back.
    void RecoverSave();
    void RemoveSave(uint32_t id) { saveDic.Remove(id); }
    void ClearSave();
    // Newest first by the slots' times; slots of equal times keep no defined order.
    std::vector<std::shared_ptr<SaveData>> GetSaveList() const;
    // The smallest id from 1 that no slot uses.
    int32_t GetNewSaveId() const;

    static const Engine::ClassInfo& StaticClass();
    // Everything a slots file may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
