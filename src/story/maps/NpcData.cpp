/*
 * Answers which characters stand where, from the placements of the NPC file, and lists the classes
 * such a file is read with. Lookups hand out the stored records themselves, so a change made
 * through a result changes the data held here.
 */
#include "story/maps/NpcData.h"

#include "data/DataEncoding.h"

namespace Zeph {

std::shared_ptr<NpcConfig> NpcData::GetNpcConfig(int32_t characterId) const {
    // Find points at the stored entry, so an unknown id and an entry holding null both come back
    // as null.
    const auto* found = data.Find(characterId);
    return found ? *found : nullptr;
}

std::vector<std::shared_ptr<NpcPosition>> NpcData::GetAllNpcPos(EGameMap map, EMapWeather weather,
                                                                EDay day) const {
    std::vector<std::shared_ptr<NpcPosition>> found;
    // Walks every character's placements on each call; map, weather and day must all match. No
    // match gives an empty list.
    data.ForEach([&](int32_t, const std::shared_ptr<NpcConfig>& config) {
        if (!config) return;
        for (const auto& p : config->pos)
            if (p && p->mapId == map && p->mapWeather == weather && p->day == day) found.push_back(p);
    });
    return found;
}

const Engine::ClassInfo& NpcData::StaticClass() {
    static const auto info = Engine::RecordClass<NpcData>("Zeph.NpcData", std::string(kGameLibrary))
                                 .Field<&NpcData::selectedCharacter>("selectedCharacter")
                                 .Field<&NpcData::data>("data")
                                 .Build();
    return *info;
}

const Engine::ClassRegistry& NpcData::FileClasses() {
    static const Engine::ClassRegistry registry = [] {
        Engine::ClassRegistry r;
        r.Add<NpcData>();
        r.Add<NpcConfig>();
        r.Add<NpcPosition>();
        r.Add<SVector2>();
        // The enum values passed in serve only to pick the ReflectEnum overload by type; their
        // value does not matter.
        for (const Engine::ClassInfo* e : {
                 &ReflectEnum(EGameMap{}),
                 &ReflectEnum(EMapWeather{}),
                 &ReflectEnum(EDay{}),
                 &ReflectEnum(EDirection{}),
                 &ReflectEnum(EIdleType{}),
             })
            r.Add(*e);
        return r;
    }();
    return registry;
}

}  // namespace Zeph
