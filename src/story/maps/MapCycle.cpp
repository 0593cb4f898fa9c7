/*
 * Makes a row of background segments endless by moving them, each with its object segment, as a
 * character walks. On the first frame that finds a character to follow, OnFrame places the
 * segments around it. After that it compares the current segment's distance from the character
 * with two limits, and past either one it moves a neighbouring segment by a whole loop and steps
 * cycleIndex.
 */
#include "story/maps/MapCycle.h"

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/Character.h"

namespace Zeph {

namespace {

constexpr int32_t kPlayer = 1;

Engine::Transform* At(const Engine::List<Engine::Ref<Engine::Transform>>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Get() : nullptr;
}

void SetLocalX(Engine::Transform* t, float x) {
    if (!t) return;
    Engine::Vector3 p = t->LocalPosition();
    p.x = x;
    t->SetLocalPosition(p);
}

}  // namespace

const Engine::ClassInfo& MapCycle::StaticClass() {
    static const auto info = Engine::ComponentClass<MapCycle>("Zeph.MapCycle")
                                 .Field<&MapCycle::cycleIndex>("cycleIndex")
                                 .Field<&MapCycle::bgLen>("bgLen")
                                 .Field<&MapCycle::bgArr>("bgArr")
                                 .Field<&MapCycle::objArr>("objArr")
                                 .Field<&MapCycle::cycleCount>("cycleCount")
                                 .Field<&MapCycle::followingCharacter>("followingCharacter")
                                 .Build();
    return *info;
}

Engine::Transform* MapCycle::Background(int32_t index) const { return At(bgArr, index); }
Engine::Transform* MapCycle::Objects(int32_t index) const { return At(objArr, index); }

float MapCycle::Facing() const {
    const Character* c = followingCharacter.Get();
    return c && c->directionX == 1 ? 1.0f : 0.5f;
}

void MapCycle::Place(int32_t index, float x) {
    // cycleCount is added because % keeps the sign: with cycleIndex 0 and 3 segments, index -1
    // becomes segment 2 instead of -1, for which At gives null.
    const int32_t segment = Wrap(index + cycleCount);
    const float at = x - bgLen * (Facing() + static_cast<float>(cycleIndex));
    SetLocalX(Background(segment), at);
    SetLocalX(Objects(segment), at);
}

void MapCycle::Shift(int32_t index, float dx) {
    for (Engine::Transform* t : {Background(index), Objects(index)})
        if (t) SetLocalX(t, t->LocalPosition().x + dx);
}

void MapCycle::OnFrame() {
    if (cycleCount <= 0) return;
    // The segments are placed only when the character is found here; if the field is already set,
    // they stay where they are.
    if (!followingCharacter) {
        const SceneCameraMgr* camera = GameFacade::GetCameraMgr();
        Character* found = camera ? camera->following.Get() : nullptr;
        if (!found)
            if (const MapMgr* maps = GameFacade::GetMapMgr()) found = maps->FoundCharacter(kPlayer);
        followingCharacter = found;
        if (found) {
            const float x = found->GetTransform().LocalPosition().x;
            Place(cycleIndex, x);
            Place(cycleIndex + 1, x);
            Place(cycleIndex - 1, x);
        }
    }
    const Character* character = followingCharacter.Get();
    const Engine::Transform* current = Background(cycleIndex);
    if (!character || !current) return;
    // With bgLen 19.2, cycleIndex 1 and Facing 0.5, a is 28.8 and Place has left d at -28.8. The
    // limits below are then -9.6 and -48, one segment's length to either side.
    const float a = bgLen * (Facing() + static_cast<float>(cycleIndex));
    const float d = current->LocalPosition().x - character->GetTransform().LocalPosition().x;
    const float loop = bgLen * static_cast<float>(cycleCount);
    if (d > bgLen - a) {
        // In that example segment 2 jumps back by 57.6 and cycleIndex drops to 0. Each frame takes
        // one step at most, so a longer jump is made up over the following frames.
        Shift(Wrap(cycleIndex + 1), -loop);
        if (--cycleIndex < 0) cycleIndex = cycleCount - 1;
    } else if (d < -(a + bgLen)) {
        // Uses the old cycleIndex, so it must run before the step: from 1, segment 0 goes forward
        // by 57.6 and the index becomes 2.
        Shift(Wrap(cycleIndex + cycleCount - 1), loop);
        cycleIndex = Wrap(cycleIndex + 1);
    }
}

}  // namespace Zeph
