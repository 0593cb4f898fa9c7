// The scene-node helpers that touch colliders, widget events, renderers, widget depths, big textures and
// position tweens.

#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/events/UIEventTrigger.h"

namespace Zeph {
namespace {

// Sets up components on scene objects: colliders, event listeners, sprite colours, widget depths
// and position tweens, plus template copies and loading of large textures. Depth changes go
// through one recursive shift that adds a signed amount to each widget and passes through nodes
// without one. The three animations share one starter, which places the object at its start point
// and returns the tween so that the caller can add easing or looping.
void ShiftWidgetDepth(Engine::Transform& t, int32_t by) {
    if (auto* widget = t.GetSceneObject().GetComponent<Engine::UIWidget>()) widget->SetDepth(widget->Depth() + by);
    for (size_t i = 0; i < t.ChildCount(); ++i) ShiftWidgetDepth(*t.GetChild(i), by);
}

// Begin receives only the target, so the start point is set afterwards. Sampling at 0 comes last
// because it reads that point: it puts the object there at once instead of leaving it at its old
// place until the first update.
Engine::TweenPosition& StartPositionTween(Engine::SceneObject& go, const Engine::Vector3& from,
                                          const Engine::Vector3& to, bool worldSpace, float duration) {
    auto& tween = Engine::TweenPosition::Begin(go, duration, to, worldSpace);
    tween.from = from;
    tween.SetDelay(0);
    tween.Sample(0, false);
    return tween;
}

}  // namespace

Engine::CircleCollider2D& ZephHelper::AddCircleCollider(Engine::SceneObject& go, float radius,
                                                         const Engine::Vector2& offset, bool trigger) {
    // A new collider is added on every call; an existing one is neither reused nor changed.
    auto& collider = go.AddComponent<Engine::CircleCollider2D>();
    collider.SetRadius(radius);
    collider.SetOffset(offset);
    collider.SetIsTrigger(trigger);
    return collider;
}

void ZephHelper::AddEventTriggerEvent(Engine::SceneObject& obj, Engine::UIEvent eventType,
                                      std::function<void(Engine::SceneObject&)> callback) {
    auto* list = Engine::UIEventTrigger::Get(obj).ListFor(eventType);
    // An event type without a listener list drops the callback silently.
    if (!list) return;
    list->clear();
    list->push_back(Engine::UIEventDelegate::Function(std::move(callback)));
}

Engine::SceneObject* ZephHelper::CloneForWidget(Engine::SceneObject& templateObject, Engine::Transform& parent,
                                                bool active) {
    Engine::SceneObject* copy = Engine::Runtime::Get().GetTemplates().Clone(templateObject, &parent);
    if (!copy) return nullptr;
    copy->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    copy->GetTransform().SetLocalScale(Engine::Vector3::One());
    // Activation follows placement, so a copy switched on here already has its final position and
    // scale.
    copy->SetActive(active);
    return copy;
}

void ZephHelper::SetSpriteRendererColor(Engine::SceneObject& p, const Engine::Color& color,
                                        const RenderAction& action) {
    for (auto* renderer : p.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        renderer->color = color;
        // Calling an empty std::function would throw, hence the test.
        if (action) action(*renderer);
    }
}

void ZephHelper::SetAlpha(Engine::SpriteRenderer& spriteRenderer, float alpha) {
    spriteRenderer.color.a = alpha;
}

void ZephHelper::AddWidgetDepth(Engine::Transform& mTrans, int32_t depth) {
    ShiftWidgetDepth(mTrans, depth);
}

void ZephHelper::DelWidgetDepth(Engine::Transform& mTrans, int32_t depth) {
    // Undoes AddWidgetDepth with the same depth if the tree is unchanged: 3 goes to 13 and back
    // with a depth of 10.
    ShiftWidgetDepth(mTrans, -depth);
}

std::shared_ptr<Engine::Texture> ZephHelper::GetBigTexture(std::string_view textureName) {
    Engine::Log::Info("texture icon:" + std::string(textureName));
    const auto info = ResourceMgr::LoadSync("Texture\\BigTexture\\" + std::string(textureName));
    // The cast pointer shares ownership with the loaded object, so the texture lives as long as
    // the caller holds it.
    return info ? std::dynamic_pointer_cast<Engine::Texture>(info->mainObject()) : nullptr;
}

void ZephHelper::MoveAnimation(Engine::SceneObject& go, const Engine::Vector3& from, const Engine::Vector3& to,
                               bool isWorldSpace, float duration) {
    StartPositionTween(go, from, to, isWorldSpace, duration).SetMethod(Engine::EaseMethod::EaseIn);
}

void ZephHelper::MoveAnimation(Engine::SceneObject& go, float from, float to, float duration) {
    // y and z are read once here and written into both end points, so the tween holds them at
    // these values.
    const Engine::Vector3 p = go.GetTransform().LocalPosition();
    StartPositionTween(go, {from, p.y, p.z}, {to, p.y, p.z}, false, duration);
}

void ZephHelper::FloatAnimation(Engine::SceneObject& btn, float duration, float minX, float minY, float offsetX) {
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    // The random length keeps several objects from drifting in step: a duration of 2 gives 2 to 3.
    const float d = random.Range(duration, 1.5f * duration);
    // A minimum of 0 keeps that axis still; 4 gives a reach of 4 to 6, whose sign is drawn
    // separately below.
    const auto drift = [&](float min) { return min == 0 ? 0.0f : random.Range(min, 1.5f * min); };
    float rx = drift(minX);
    float ry = drift(minY);
    if (random.Range(0, 2) == 0) rx = -rx;
    if (random.Range(0, 2) == 0) ry = -ry;
    const Engine::Vector3 p = btn.GetTransform().LocalPosition();
    // The swing starts at the shifted place: x 100, offsetX 5 and rx -6 move it between 105 and
    // 99. A repeated call measures from wherever the object then is, so offsetX adds up.
    StartPositionTween(btn, {p.x + offsetX, p.y, p.z}, {p.x + offsetX + rx, p.y + ry, p.z}, false, d)
        .SetStyle(Engine::TweenStyle::PingPong);
}

}  // namespace Zeph
