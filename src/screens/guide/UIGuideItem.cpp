/*
 * Builds a tutorial topic as one cloned picture object per page and shows one of them at a time
 * with its text and key icons. Init fills guideList from the topic's page names, and SwitchGuide
 * moves nowIndex within that list. The name given to each clone then leads ShowTexts to the
 * matching node under the language node, which OnEnabled has to have found first; without it only
 * the pictures change.
 */
#include "screens/guide/UIGuideItem.h"

#include <algorithm>

#include "core/startup/ZephConfig.h"
#include "data/localisation/ELanguageName.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/AtlasService.h"
#include "data/resources/TextureService.h"
#include "data/saves/SaveService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/widgets/buttons/UIZephButton.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

std::string_view DeviceNode() {
    // Mobile mode is asked first, so it gets the touch icons even while a gamepad is active.
    if (ZephConfig::MobileMode()) return UIGuideItem::kTouchNode;
    return ZephConfig::handlerActive ? UIGuideItem::kGamepadNode : UIGuideItem::kKeyboardNode;
}

// If no child has the name, all of them end up hidden.
void ShowOnly(Engine::Transform& parent, std::string_view name) {
    for (Engine::Transform* child : parent.Children())
        child->GetSceneObject().SetActive(child->GetSceneObject().Name() == name);
}

// The icons are drawn with their designed confirm letter; a player who confirms with B sees the letters
// the buttons really do.
void DressKey(Engine::UISprite& sprite, const std::shared_ptr<Engine::UIAtlas>& atlas) {
    sprite.SetAtlas(atlas);
    sprite.SetColor(ZephConfig::MobileMode() ? Engine::Color::White() : ZephConfig::uiIconNormalColor);
    Engine::SceneObject& object = sprite.GetSceneObject();
    const std::string& designed = object.Name();
    if (designed != "A" && designed != "B") return;
    // Without a save service the designed letters stay.
    const bool swapped =
        SaveService::sInstance && SaveService::GetConfirmStyle() == EConfirmStyle::B确认A取消;
    // Chosen from the object's name and not from the sprite now shown, so dressing the same key
    // again does not swap it back: with the swapped style, "A" shows B each time.
    sprite.SetSpriteName(swapped ? (designed == "A" ? "B" : "A") : designed);
}

}  // namespace

const Engine::ClassInfo& UIGuideItem::StaticClass() {
    static const auto info = Engine::ComponentClass<UIGuideItem>("Zeph.UIGuideItem")
                                 .Field<&UIGuideItem::textureParent>("textureParent")
                                 .Field<&UIGuideItem::guideTextureTemplate>("guideTextureTemplate")
                                 .Field<&UIGuideItem::keyMapGo>("keyMapGo")
                                 .Build();
    return *info;
}

void UIGuideItem::OnEnabled() {
    Engine::SceneObject* languages = keyMapGo.Get();
    // Without keyMapGo the language node stays empty and ShowTexts returns at once.
    if (!languages) return;
    const auto code = static_cast<ELanguageCode>(LocalizationService::Language());
    languageNode = languages->GetTransform().Find(LanguageCodeOf(code));
    if (Engine::Transform* node = languageNode.Get()) node->GetSceneObject().SetActive(true);
}

// The order of the names is the order of the pages.
std::vector<std::string> UIGuideItem::PageNames(EGameGuide guide) {
    switch (guide) {
        case EGameGuide::互动提示:
            return {"互动提示1", "互动提示2"};
        case EGameGuide::话题提示:
            return {"话题提示1", "话题提示2"};
        case EGameGuide::交互NPC提示:
            return {"交互NPC提示"};
        case EGameGuide::剧情树提示:
            return {"剧情树提示"};
        case EGameGuide::None:
            break;
    }
    return {};
}

void UIGuideItem::Init(EGameGuide guide) {
    gameGuide = guide;
    InitPages(PageNames(guide));
}

void UIGuideItem::InitPages(std::vector<std::string> names) {
    fileNameArr = std::move(names);
    Engine::Transform* parent = textureParent.Get();
    Engine::SceneObject* pageTemplate = guideTextureTemplate.Get();
    for (const std::string& name : fileNameArr) {
        // A missing picture is reported by the texture service.
        const auto picture = TextureService::Instance().LoadTextureRelative(kPictureFolder + name + ".png");
        // A skipped name leaves no gap: the pages after it move up by one, and their texts still
        // match because they are found by name.
        if (!picture || !parent || !pageTemplate) continue;
        Engine::SceneObject* page = Engine::Runtime::Get().GetTemplates().Clone(*pageTemplate, parent);
        if (!page) continue;
        // SwitchGuide hands this name to ShowTexts, so it has to equal the name of the page's text
        // node.
        page->SetName(name);
        page->GetTransform().SetLocalScale(Engine::Vector3::One());
        page->GetTransform().SetLocalPosition({0, 0, 0});
        if (auto* texture = page->GetComponent<Engine::UITexture>())
            texture->SetTexture(std::shared_ptr<const Engine::Texture>(picture));
        guideList.emplace_back(page);
    }
    // Counts clones, not names: two names with one missing picture give 1.
    guideCount = static_cast<int32_t>(guideList.size());
}

void UIGuideItem::SwitchGuide(int offset, UIZephButton* leftBtn, UIZephButton* rightBtn,
                              Engine::UILabel* pageLabel) {
    const int32_t before = nowIndex;
    // With two pages, index 1 and offset 1 stay at 1. The inner max keeps the upper bound at 0
    // when there are no pages, since clamp needs a range that is not reversed.
    nowIndex = std::clamp(nowIndex + offset, 0, std::max(guideCount - 1, 0));
    if (leftBtn) leftBtn->Active(nowIndex > 0, true);
    if (rightBtn) rightBtn->Active(nowIndex < guideCount - 1, true);
    // Leaves before the list is indexed below, which would be out of range with no pages. Both
    // arrows have already been made inactive.
    if (guideCount == 0) {
        if (pageLabel) pageLabel->SetText("");
        return;
    }
    // Silent when the index did not move, as on the first showing or at either end.
    if (nowIndex != before) AudioSystem::PlayEffect(kPageSound);
    // The second of two pages reads "2 / 2"; a single page has no counter.
    if (pageLabel)
        pageLabel->SetText(guideCount == 1
                               ? std::string()
                               : std::to_string(nowIndex + 1) + " / " + std::to_string(guideCount));
    for (size_t i = 0; i < guideList.size(); ++i)
        if (Engine::SceneObject* page = guideList[i].Get())
            page->SetActive(static_cast<int32_t>(i) == nowIndex);
    if (Engine::SceneObject* page = guideList[static_cast<size_t>(nowIndex)].Get()) ShowTexts(page->Name());
}

void UIGuideItem::ShowTexts(const std::string& page) {
    Engine::Transform* language = languageNode.Get();
    if (!language) return;
    ShowOnly(*language, page);
    Engine::Transform* node = language->Find(page);
    if (!node) return;
    // Hides every device's icons along with the other children, so the current device has to be
    // switched on after this and not before.
    ShowOnly(*node, kTextNode);
    Engine::Transform* device = node->Find(DeviceNode());
    // A page without a node for this device shows its text alone.
    if (!device) return;
    device->GetSceneObject().SetActive(true);
    // The atlas and colours are set again at each showing, so the keys follow the settings in
    // force at that moment.
    const auto atlas = AtlasService::Instance().GetKeyAtlas();
    for (Engine::UISprite* sprite : device->GetSceneObject().GetComponentsInChildren<Engine::UISprite>(true))
        DressKey(*sprite, atlas);
}

}  // namespace Zeph
