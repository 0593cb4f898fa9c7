#pragma once
// A shadow sprite that takes the shape of a role's current picture: its material's "_RoleTex" follows
// the role's sprite every frame once it is given the role.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class RoleShadow final : public Engine::Component {
public:
    // The role's sprite to follow; this object's sprite draws at `sortingOrder`.
    void Init(Engine::SpriteRenderer* roleSpriteRenderer, int sortingOrder);
    void OnFrame() override;

    std::shared_ptr<Engine::Material> shadowMat;
    Engine::Ref<Engine::SpriteRenderer> roleSprite;
};

}  // namespace Zeph
