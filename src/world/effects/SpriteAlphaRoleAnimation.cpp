/*
 * Chooses a picture for a facing, puts it on the renderer the base class found, and restarts the
 * base's timing. Eight facings share five pictures, since a left facing and its right counterpart
 * differ only in the flip. Until the base's OnFirstFrame has run there is no renderer, and only
 * the timing restarts.
 */
#include "world/effects/SpriteAlphaRoleAnimation.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& SpriteAlphaRoleAnimation::StaticClass() {
    static const auto info = Engine::ComponentClass<SpriteAlphaRoleAnimation>("Zeph.SpriteAlphaRoleAnimation")
                                 .Base<SpriteAlphaAnimation>()
                                 .Field<&SpriteAlphaRoleAnimation::up>("up")
                                 .Field<&SpriteAlphaRoleAnimation::down>("down")
                                 .Field<&SpriteAlphaRoleAnimation::leftRight>("leftRight")
                                 .Field<&SpriteAlphaRoleAnimation::upOblique>("upOblique")
                                 .Field<&SpriteAlphaRoleAnimation::downOblique>("downOblique")
                                 .Build();
    return *info;
}

void SpriteAlphaRoleAnimation::Direction(EDirection direction) {
    struct Pick {
        // Points at the member, so two kinds of absence stay apart: a null pointer for a facing
        // not listed, a null picture for an empty slot. Both leave early.
        const std::shared_ptr<Engine::Texture>* sprite;
        bool mirrored;
    };
    Pick pick{nullptr, false};
    switch (direction) {
        case EDirection::向上: pick = {&up, false}; break;
        case EDirection::上左: pick = {&upOblique, false}; break;
        case EDirection::向左: pick = {&leftRight, false}; break;
        case EDirection::下左: pick = {&downOblique, false}; break;
        case EDirection::向下: pick = {&down, false}; break;
        case EDirection::下右: pick = {&downOblique, true}; break;
        case EDirection::向右: pick = {&leftRight, true}; break;
        case EDirection::上右: pick = {&upOblique, true}; break;
        default: break;
    }
    if (!pick.sprite || !*pick.sprite) return;
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->sprite = *pick.sprite;
        // Written for unmirrored facings too, or the flip of an earlier right facing would stay.
        renderer->flipX = pick.mirrored;
    }
    // Clears `stop` as well, so a halted fade runs on from the alpha it had reached.
    Reset();
}

}  // namespace Zeph
