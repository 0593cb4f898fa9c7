/*
 * Fades an object while a collider tagged as the click range overlaps it and restores it when that
 * collider leaves; colliders with other tags are ignored.
 */
#include "story/maps/InteractiveObjectAlpha.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/SceneTriggerEvent.h"

namespace Zeph {

namespace {

constexpr float kBehindAlpha = 0.6f;

bool ClickRange(const Engine::Collider& other) {
    return other.GetSceneObject().CompareTag(SceneTriggerEvent::kDetectRangeClick);
}

}  // namespace

void ObjectAlphaEvent::OnTriggerEnter(Engine::Collider& other) {
    if (ClickRange(other)) SetAlpha(kBehindAlpha);
}

void ObjectAlphaEvent::OnTriggerExit(Engine::Collider& other) {
    if (ClickRange(other)) SetAlpha(1.0f);
}

void ObjectAlphaEvent::SetAlpha(float alpha) {
    // The whole colour is replaced, not just its alpha, so a tint set on a renderer becomes white.
    for (Engine::SpriteRenderer* renderer : GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        renderer->color = Engine::Color(1, 1, 1, alpha);
}

}  // namespace Zeph
