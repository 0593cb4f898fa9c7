#pragma once
// The soft shadow on the ground under a role: one picture per facing angle, the look of the time of day,
// fully clear indoors. The role's movement states pick the angle shown as the role turns, walks and stops.

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Zeph {

class RoleCharacter;

class RoleBottom final : public Engine::Component {
public:
    // Sizes, place, pictures, order and tint from the role and the map; shown only when the role casts
    // a shadow, and with no angle chosen yet.
    void Init(RoleCharacter& role);
    // 45, 90, 180 or 0 shows that picture alone; anything else shows none.
    void DisplayShadow(int angle);

    // By weather; the 45 pictures also serve the 180 and 0 facings.
    std::vector<std::shared_ptr<Engine::Texture>> shadowArr45;
    std::vector<std::shared_ptr<Engine::Texture>> shadowArr90;
    Engine::Ref<Engine::Transform> bottomShadow;  // "影子"
    Engine::Ref<Engine::SpriteRenderer> shadow45;
    Engine::Ref<Engine::SpriteRenderer> shadow90;
    Engine::Ref<Engine::SpriteRenderer> shadow180;
    Engine::Ref<Engine::SpriteRenderer> shadow0;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
