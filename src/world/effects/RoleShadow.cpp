/*
 * Ties a role's renderer to this object's shadow material and hands the role's current sprite to
 * that material as a texture on every frame.
 */
#include "world/effects/RoleShadow.h"

#include "engine/scene/SceneObject.h"

namespace Zeph {

void RoleShadow::Init(Engine::SpriteRenderer* roleSpriteRenderer, int sortingOrder) {
    roleSprite = roleSpriteRenderer;
    Engine::SpriteRenderer* own = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    // With no renderer of its own, shadowMat stays empty and OnFrame does nothing.
    if (!own) return;
    own->sortingOrder = sortingOrder;
    shadowMat = own->material;
}

void RoleShadow::OnFrame() {
    if (shadowMat && roleSprite && roleSprite->sprite) shadowMat->SetTexture("_RoleTex", roleSprite->sprite);
}

}  // namespace Zeph
