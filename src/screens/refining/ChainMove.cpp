/*
 * Scrolls a chain strip along y each frame and, when told, plays its breaking. A strip that gets
 * two strip lengths away from the origin is put back behind the strip it is linked to, or hidden
 * if stop_ is set. Broken freezes the scroll through speedUp_, then holds, fades and hides the
 * strip and its group.
 */
#include "screens/refining/ChainMove.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UITexture.h"

namespace Zeph {

const Engine::ClassInfo& ChainMove::StaticClass() {
    static const auto info = Engine::ComponentClass<ChainMove>("Zeph.ChainMove")
                                 .Field<&ChainMove::linkNode>("linkNode")
                                 .Field<&ChainMove::brokenTexture>("brokenTexture")
                                 .Field<&ChainMove::moveSpeed>("moveSpeed")
                                 .Build();
    return *info;
}

void ChainMove::OnFrame() {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.LocalPosition();
    position.y += moveSpeed * speedUp_ * Engine::Time::DeltaTime();
    transform.SetLocalPosition(position);
    if (std::fabs(position.y) < 2 * kStripLength) return;
    if (stop_) {
        GetSceneObject().SetActive(false);
        return;
    }
    if (const Engine::Transform* link = linkNode.Get()) {
        // Placed from the partner's present position, not from a fixed start, so the overshoot of
        // a long frame is not carried over: the strip lands exactly one length below.
        const Engine::Vector3 partner = link->LocalPosition();
        transform.SetLocalPosition({partner.x, partner.y - kStripLength, partner.z});
    }
}

void ChainMove::Broken(Engine::SceneObject& parentGo, float destroyTime) {
    StartRoutine(IEBroken(&parentGo, destroyTime));
}

Engine::Routine ChainMove::IEBroken(Engine::Ref<Engine::SceneObject> parentGo, float destroyTime) {
    broken_ = true;
    speedUp_ = 0;
    auto* picture = GetSceneObject().GetComponent<Engine::UITexture>();
    if (picture) {
        if (brokenTexture) picture->SetTexture(std::shared_ptr<const Engine::Texture>(brokenTexture));
        picture->SetWidth(static_cast<int>(kBrokenWidth));
    }
    co_await Engine::WaitForSeconds{kBrokenHold};
    const float fade = destroyTime - kBrokenHold;
    // The hold counts towards destroyTime. If destroyTime is no longer than the hold, the loop is
    // skipped, t / fade is never computed and the strip is hidden at once.
    for (float t = 0; t < fade; t += Engine::Time::DeltaTime()) {
        if (picture) picture->SetAlpha(1 - t / fade);
        co_await Engine::NextFrame{};
    }
    GetSceneObject().SetActive(false);
    if (Engine::SceneObject* group = parentGo.Get()) group->SetActive(false);
}

}  // namespace Zeph
