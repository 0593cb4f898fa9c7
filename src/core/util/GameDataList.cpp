/*
 * Keeps records in an ordered map; both forms of find go through stored, so they agree on what is
 * present.
 */
#include "core/util/GameDataList.h"

namespace Kestrel {

std::any GameDataList::find(uint32_t index) {
    const std::any* record = stored(index);
    return record ? *record : std::any();
}

bool GameDataList::add(uint32_t index, std::any obj) {
    return _gameDataList.emplace(index, std::move(obj)).second;
}

bool GameDataList::remove(uint32_t index) {
    // Erasing an absent index does nothing, and the answer is still true.
    _gameDataList.erase(index);
    return true;
}

void GameDataList::iterate(const IterateDelegate& it) {
    // Over a copy: a visitor may add or remove records.
    const auto records = _gameDataList;
    for (const auto& [index, record] : records) it(record);
}

const std::any* GameDataList::stored(uint32_t index) const {
    const auto found = _gameDataList.find(index);
    // Points into the map: valid only until that record is erased or the map cleared.
    return found == _gameDataList.end() ? nullptr : &found->second;
}

}  // namespace Kestrel
