#include "world/characters/ObjectCharacter.h"

#include "core/util/ZephHelper.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& ObjectCharacter::StaticClass() {
    static const auto info = Engine::ComponentClass<ObjectCharacter>("Zeph.ObjectCharacter")
                                 .Base<Character>()
                                 .Field<&ObjectCharacter::objectId>("objectId")
                                 .Build();
    return *info;
}

void ObjectCharacter::OnAwake() {
    if (ZephHelper::IsEnvironment(CharacterId())) return;
    animator = GetSceneObject().GetComponent<Engine::Animator>();
    UpdateSkin();
}

void ObjectCharacter::PlayMotion(EMotion motion, float /*speed*/) {
    Log("puppet2D动作：" + std::to_string(static_cast<int32_t>(motion)));
    if (animator) animator->SetInteger("EMotion", static_cast<int32_t>(motion));
}

void ObjectCharacter::ChangeDirection(float x) {
    directionX = x;
    GetTransform().SetLocalScale({x, 1, 1});
}

bool ObjectCharacter::SetFocus(bool flag) {
    Engine::Transform* silhouette = ZephHelper::FindChildNode(&GetTransform(), "剪纸背影");
    if (!silhouette) return false;
    silhouette->GetSceneObject().SetActive(flag);
    return true;
}

}  // namespace Zeph
