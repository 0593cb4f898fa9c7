/*
 * Init stores whose portrait this is and places the two widgets, PlayExpress picks a picture by
 * the expression's number, and ShowPicture gives it to both widgets so that the shadow matches the
 * portrait. Either widget may be missing; each is checked on its own. Display works on the
 * component's own transform and leaves the pictures alone.
 */
#include "world/characters/portrait/ModelExpressPortrait.h"

#include "core/util/ZephHelper.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& ModelExpressPortrait::StaticClass() {
    static const auto info = Engine::ComponentClass<ModelExpressPortrait>("Zeph.ModelExpressPortrait")
                                 .Field<&ModelExpressPortrait::portraitTexture>("portraitTexture")
                                 .Field<&ModelExpressPortrait::shadowTexture>("shadowTexture")
                                 .Field<&ModelExpressPortrait::portraitArr>("portraitArr")
                                 .Build();
    return *info;
}

void ModelExpressPortrait::Init(int32_t id) {
    characterId = id;
    if (Engine::UITexture* portrait = portraitTexture.Get()) {
        Engine::Transform& transform = portrait->GetTransform();
        transform.SetLocalScale({kPortraitScale, kPortraitScale, kPortraitScale});
        transform.SetLocalPosition(kPortraitPosition);
    }
    if (Engine::UITexture* shadow = shadowTexture.Get()) shadow->GetTransform().SetLocalPosition(kShadowPosition);
}

void ModelExpressPortrait::Display(bool show) {
    Engine::Transform& transform = GetTransform();
    // Hiding shrinks the object to nothing and moves it aside without switching it off, so
    // expressions can still be set meanwhile.
    transform.SetLocalScale(show ? Engine::Vector3::One() : Engine::Vector3::Zero());
    transform.SetLocalPosition(show ? Engine::Vector3::Zero() : kHiddenPosition);
}

void ModelExpressPortrait::PlayExpress(EDialogueExpress express) {
    if (portraitArr.empty()) return;
    // A negative number wraps to a huge index, so one test covers both ends: with 5 pictures, 3
    // takes the fourth, while 7, 999 and -1 take the first.
    const auto index = static_cast<size_t>(static_cast<uint32_t>(express));
    const auto& picture = index < portraitArr.size() ? portraitArr[index] : portraitArr.front();
    // An empty slot leaves the last picture up and logs nothing.
    if (!picture) return;
    ShowPicture(picture);
    LogOutService::Instance().LogInfo(
        ZephHelper::GetCharacterName(characterId) + "ExpressPortrait动作：" + NameOf(express), Engine::LogType::Log);
}

void ModelExpressPortrait::ShowPicture(const std::shared_ptr<Engine::Texture>& picture) {
    if (Engine::UITexture* portrait = portraitTexture.Get()) portrait->SetTexture(picture);
    if (Engine::UITexture* shadow = shadowTexture.Get()) shadow->SetTexture(picture);
}

}  // namespace Zeph
