#include "story/maps/NpcConfig.h"

#include <algorithm>
#include <vector>

#include "data/DataEncoding.h"

namespace Zeph {

int32_t NpcConfig::GetNewId() const {
    // Positive ids in order: the first gap, or one past a run that starts at 1, is the answer.
    std::vector<int32_t> used;
    for (const auto& p : pos)
        if (p && p->id > 0) used.push_back(p->id);
    std::sort(used.begin(), used.end());
    int32_t candidate = 1;
    for (const int32_t id : used) {
        if (id > candidate) break;
        if (id == candidate) ++candidate;
    }
    return candidate;
}

std::shared_ptr<NpcPosition> NpcConfig::GetById(int32_t id) const {
    for (const auto& p : pos)
        if (p && p->id == id) return p;
    return nullptr;
}

const Engine::ClassInfo& NpcConfig::StaticClass() {
    static const auto info = Engine::RecordClass<NpcConfig>("Zeph.NpcConfig", std::string(kGameLibrary))
                                 .Field<&NpcConfig::selectedIndex>("selectedIndex")
                                 .Field<&NpcConfig::pos>("pos")
                                 .Build();
    return *info;
}

}  // namespace Zeph
