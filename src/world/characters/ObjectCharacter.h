#pragma once
// A map object the story addresses as a character: shop fronts, doors, furniture and props. It has no
// model root; its own transform mirrors it. Some objects belong to one kind of weather only and hide
// themselves after start in the others.

#include "core/Enums.h"
#include "engine/render/Animator.h"
#include "world/characters/Character.h"

namespace Zeph {

class ObjectCharacter : public Character {
public:
    void SetParam() override;
    void OnAwake() override;
    void OnStart() override;
    void PlayMotion(EMotion motion, float speed) override;
    void ChangeDirection(float x) override;
    bool SetFocus(bool flag) override;
    // Only an object standing for the bus takes the time of day's look.
    void UpdateSkin() override;
    int32_t CharacterId() const override { return static_cast<int32_t>(objectId); }
    std::string CharacterName() const override { return NameOf(objectId); }

    // Every picture below the object takes the character's layer and order.
    void RefreshSprite();

    EObjectId objectId{};
    bool deactiveAfterStart = false;
    Engine::Ref<Engine::Animator> animator;  // plays the object's motions, when it has one

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
