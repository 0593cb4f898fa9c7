#pragma once
// The fade of a role's after-image: it first shows the picture of the role's facing, mirrored for the
// facings to the right, and fades it from there.

#include <memory>

#include "core/Enums.h"
#include "engine/assets/Texture.h"
#include "world/effects/SpriteAlphaAnimation.h"

namespace Zeph {

class SpriteAlphaRoleAnimation final : public SpriteAlphaAnimation {
public:
    // Template fields: the fade's, and up, down, leftRight, upOblique, downOblique.
    static const Engine::ClassInfo& StaticClass();

    // A facing without a picture changes nothing; otherwise the fade's timing starts over (not its alpha).
    void Direction(EDirection direction);

    std::shared_ptr<Engine::Texture> up;
    std::shared_ptr<Engine::Texture> down;
    std::shared_ptr<Engine::Texture> leftRight;
    std::shared_ptr<Engine::Texture> upOblique;
    std::shared_ptr<Engine::Texture> downOblique;
};

}  // namespace Zeph
