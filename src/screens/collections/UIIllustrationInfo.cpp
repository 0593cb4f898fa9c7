/*
 * Supplies the story pictures for the shared gallery flow. The ids that pass the save service's
 * check become the entries, and on each page turn ShowEntry turns an id into a name that selects
 * both the picture file and the time badge. The full view copies the texture and badge from the
 * chosen slot, so it needs neither the id nor another load. The slots come ready made in the
 * template, so no copying step is added.
 */
#include "screens/collections/UIIllustrationInfo.h"

#include <string>

#include "core/startup/ZephConfig.h"
#include "data/resources/TextureService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "screens/collections/CollectionNodes.h"
#include "screens/save/PictureName.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

using CollectionNodes::ChildComponent;

}  // namespace

const Engine::ClassInfo& UIIllustrationInfo::StaticClass() {
    static const auto info = Engine::ComponentClass<UIIllustrationInfo>("Zeph.UIIllustrationInfo")
                                 .Base<UICollectionGallery>()
                                 .Field<&UIIllustrationInfo::cgPage>("cgPage")
                                 .Build();
    return *info;
}

std::vector<int32_t> UIIllustrationInfo::ReadCollection() {
    std::vector<int32_t> pictures;
    SaveService::SystemSave().IllustrationSet.ForEach([&](int32_t id) {
        // An id that fails the check is dropped without a gap: of 3, 4 and 5 with 4 invalid, the
        // page lists 3 and 5.
        if (SaveService::CheckIllustrationValid(id)) pictures.push_back(id);
    });
    return pictures;
}

void UIIllustrationInfo::ScaleSlot(Engine::SceneObject& slot) {
    Engine::Transform& transform = slot.GetTransform();
    // The two factors multiply: a scale rate of 1.5 gives 0.6 * 1.5 = 0.9.
    transform.SetLocalScale(Engine::Vector3::One() * (kSmallScreenScale * ZephConfig::GetScaleRate()));
    // The shifts of these two named slots are added to their present position, so this must run
    // once per slot, as Init does; a repeat would move them again.
    if (slot.Name() == "插画1")
        transform.SetLocalPosition(transform.LocalPosition() + Engine::Vector3{-20, -20, 0});
    if (slot.Name() == "插画2")
        transform.SetLocalPosition(transform.LocalPosition() + Engine::Vector3{0, 35, 0});
}

void UIIllustrationInfo::RemovePageButtons() {
    for (Engine::Ref<UIZephButton>* button : {&leftBtn, &rightBtn})
        if (UIZephButton* b = button->Get()) b->GetSceneObject().SetActive(false);
}

void UIIllustrationInfo::ShowEntry(UIInteractive& slot, int32_t id) {
    // One name serves twice: it completes the path "UICustom/<name>.png" and is the sprite name of
    // the badge, so a new picture needs both under the same name.
    const std::string name = NameOf(static_cast<MotionPicture>(id));
    if (auto* picture = ChildComponent<Engine::UITexture>(slot.GetSceneObject(), "CG"))
        picture->SetTexture(TextureService::Instance().LoadTextureRelative(kPictureFolder + name + ".png"));
    if (auto* time = ChildComponent<Engine::UISprite>(slot.GetSceneObject(), "time"))
        time->SetSpriteName(name);
}

void UIIllustrationInfo::FillMax(UIInteractive& slot) {
    Engine::SceneObject* view = maxParent.Get();
    if (!view) return;
    // Each part is copied only if the view and the slot both have it; otherwise the view keeps
    // what it had.
    if (auto* picture = ChildComponent<Engine::UITexture>(*view, "CG"))
        if (auto* source = ChildComponent<Engine::UITexture>(slot.GetSceneObject(), "CG"))
            picture->SetTexture(source->GetTexture());
    if (auto* time = ChildComponent<Engine::UISprite>(*view, "time"))
        if (auto* source = ChildComponent<Engine::UISprite>(slot.GetSceneObject(), "time"))
            time->SetSpriteName(source->SpriteName());
}

void UIIllustrationInfo::FocusSlot(Engine::SceneObject& slot, bool isFocus) {
    const auto material = isFocus ? UIService::matFocus : nullptr;
    // The border is a parent of several possible textures, so the material goes to those found
    // below it, whereas the badge and the corner are single sprites found by path.
    if (Engine::Transform* border = slot.GetTransform().Find("border"))
        for (auto* texture : border->GetSceneObject().GetComponentsInChildren<Engine::UITexture>(true))
            texture->SetMaterial(material);
    for (const char* part : {"time", "corner"})
        if (auto* sprite = ChildComponent<Engine::UISprite>(slot, part)) sprite->SetMaterial(material);
}

}  // namespace Zeph
