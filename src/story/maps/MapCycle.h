#pragma once
// An endless map: its background segments, each with its object segment, are moved round ahead of the
// walking character so it never reaches an end.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Containers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Zeph {

class Character;

class MapCycle final : public Engine::Component {
public:
    // Template fields: cycleIndex, bgLen, bgArr, objArr, cycleCount, followingCharacter.
    static const Engine::ClassInfo& StaticClass();

    void OnFrame() override;

    // The segment the character is on.
    int32_t cycleIndex = 1;
    float bgLen = 19.2f;
    Engine::List<Engine::Ref<Engine::Transform>> bgArr;
    Engine::List<Engine::Ref<Engine::Transform>> objArr;
    int32_t cycleCount = 3;
    Engine::Ref<Character> followingCharacter;

private:
    int32_t Wrap(int32_t i) const { return i % cycleCount; }
    // 1 while the character faces left, a half segment less otherwise.
    float Facing() const;
    void Place(int32_t index, float x);
    void Shift(int32_t index, float dx);
    Engine::Transform* Background(int32_t index) const;
    Engine::Transform* Objects(int32_t index) const;
};

}  // namespace Zeph
