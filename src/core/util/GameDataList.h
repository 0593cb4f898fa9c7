#pragma once
// A game data set that keeps its records in a map by index.

#include <map>

#include "core/util/GameDataBase.h"

namespace Kestrel {

class GameDataList : public GameDataBase {
public:
    // The record under index, or an empty value.
    std::any find(uint32_t index) override;
    using GameDataBase::find;
    // An index already taken keeps its record and answers false.
    bool add(uint32_t index, std::any obj) override;
    bool remove(uint32_t index) override;
    void clear() override { _gameDataList.clear(); }
    // In index order.
    void iterate(const IterateDelegate& it) override;

protected:
    const std::any* stored(uint32_t index) const override;

    std::map<uint32_t, std::any> _gameDataList;
};

}  // namespace Kestrel
