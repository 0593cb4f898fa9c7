/*
 * Supplies the cards for the shared gallery flow. The base's Init reads the card ids once, lets
 * PrepareTemplate fit the card template to the language, then has PrepareSlot copy it into the
 * slots, so layout changes must be made before the copying. Turning a page calls ShowEntry, which
 * fills a slot's copy from the picture arrays and the card table. The full view is filled from the
 * slot's copy instead, so it repeats what the slot shows. describeLines_ carries the line limit
 * from the template step to ShowEntry.
 */
#include "screens/collections/UICardInfo.h"

#include <algorithm>
#include <string>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UITexture.h"
#include "screens/collections/CollectionNodes.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

using CollectionNodes::Child;
using CollectionNodes::ChildComponent;

constexpr float kSmallScreenSlotLift = 8;

struct DescribeLayout {
    int width = 0;
    int height = 0;
    int maxLines = 0;
    bool clamp = false;
};

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again and the loop ends. from must not be empty, since an empty text is found at
// each position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Russian and German set a hyphen between blanks.
std::string SpaceHyphens(std::string text) {
    // Hyphens that already stand between blanks are closed up first, so the next step does not
    // double their blanks: "a - b" becomes "a-b" and then "a - b" again, while "a-b" becomes "a -
    // b".
    ReplaceAll(text, " - ", "-");
    ReplaceAll(text, "-", " - ");
    return text;
}

}  // namespace

const Engine::ClassInfo& UICardInfo::StaticClass() {
    static const auto info = Engine::ComponentClass<UICardInfo>("Zeph.UICardInfo")
                                 .Base<UICollectionGallery>()
                                 .Field<&UICardInfo::cardTemplate>("cardTemplate")
                                 .Field<&UICardInfo::cardCount>("cardCount")
                                 .Field<&UICardInfo::cardPage>("cardPage")
                                 .Field<&UICardInfo::iconArr>("iconArr")
                                 .Field<&UICardInfo::tagArr>("tagArr")
                                 .Field<&UICardInfo::cardItemName>("cardItemName")
                                 .Build();
    return *info;
}

void UICardInfo::Init(const std::vector<std::any>& data) {
    customFocusScale = 1;
    UICollectionGallery::Init(data);
}

// Keeps the save's order and lets through only ids that have an entry in both arrays. With 14
// pictures and 13 tags, id 14 is logged and left out. ShowEntry relies on this when it indexes
// with id - 1.
std::vector<int32_t> UICardInfo::ReadCollection() {
    std::vector<int32_t> cards;
    SaveService::SystemSave().cardIdSet.ForEach([&](int32_t id) {
        // A card the page has no picture for cannot be shown; the others still are.
        if (id < 1 || static_cast<size_t>(id) > iconArr.size() || static_cast<size_t>(id) > tagArr.size()) {
            LogOutService::Instance().LogInfo(
                "UICardInfo: card " + std::to_string(id) + " has no picture; it is left out",
                Engine::LogType::Error);
            // Leaves only the callback for this id; the walk over the set goes on.
            return;
        }
        cards.push_back(id);
    });
    return cards;
}

void UICardInfo::PrepareTemplate() {
    Engine::SceneObject* card = cardTemplate.Get();
    Engine::UILabel* describe = card ? ChildComponent<Engine::UILabel>(*card, "describe") : nullptr;
    Engine::SceneObject* name = card ? Child(*card, "tag/name") : nullptr;
    // Without a description label the name tag is not moved either.
    if (!describe) return;
    const ELanguageName language = SaveService::Language();
    // The template's own limit holds for languages whose branch sets none, such as Korean. The
    // other branches overwrite the field and the label together, so that ShowEntry can later
    // restore the same number.
    describeLines_ = describe->MaxLineCount();
    if (language == ELanguageName::日语) {
        describe->SetWidth(150);
        describe->SetSpacing(describe->SpacingX(), 2);
        describe->SetMaxLineCount(describeLines_ = 6);
    } else if (language == ELanguageName::韩语) {
        if (name) name->GetTransform().SetLocalPosition({-7, -1.5f, 0});
    } else if (!SaveService::IsBoxLanguage()) {
        describe->SetOverflow(Engine::UILabelOverflow::ClampContent);
        describe->SetDimensions(145, 105);
        describe->SetSpacing(describe->SpacingX(), 2);
        if (name) name->GetTransform().SetLocalPosition({-7, 0, 0});
        // In the same box of 145 by 105, English and Italian get five lines and the other
        // languages of this branch six.
        const bool fiveLines = language == ELanguageName::英语 || language == ELanguageName::意大利语;
        describe->SetMaxLineCount(describeLines_ = fiveLines ? 5 : 6);
    }
}

void UICardInfo::PrepareSlot(Engine::SceneObject& slot) {
    // The name "card" is part of the contract: ShowEntry, FillMax and FocusSlot find the copy by
    // it.
    CollectionNodes::Copy(cardTemplate.Get(), &slot.GetTransform(), "card", {0, 0, 0});
}

void UICardInfo::ScaleSlot(Engine::SceneObject& slot) {
    Engine::Transform& transform = slot.GetTransform();
    transform.SetLocalScale(Engine::Vector3::One() * ZephConfig::GetScaleRate());
    // The lift is added to the present position, so a second call would raise the slot by another
    // 8. Init calls this once per slot.
    if (slot.Name() == "4")
        transform.SetLocalPosition(transform.LocalPosition() + Engine::Vector3{0, kSmallScreenSlotLift, 0});
}

void UICardInfo::RemovePageButtons() {
    for (Engine::Ref<UIZephButton>* button : {&leftBtn, &rightBtn})
        if (UIZephButton* b = button->Get()) b->Display(false);
}

void UICardInfo::FinishInit(size_t) {
    Engine::UILabel* line = cardCount.Get();
    if (!line) return;
    // Counts the saved ids themselves, so a card left out for want of a picture still counts as
    // owned.
    const size_t owned = SaveService::SystemSave().cardIdSet.Count();
    const auto* rows = Kestrel::ConfigDataManager::GetDataArrByName<CardTable>();
    size_t total = rows ? rows->size() : 0;
    // With 14 rows or fewer the real number is shown. With 20 rows the line shows 14 to a player
    // who owns 9, and 16 to one who owns 16, so the total does not fall below the owned count
    // here.
    if (total > kShownCardTotal) total = std::max(owned, kShownCardTotal);
    line->SetText(std::string(LocalizationService::GetUIText(kOwnedText)) + ": " + std::to_string(owned) +
                  " / " + std::string(LocalizationService::GetUIText(kTotalText)) + ": " +
                  std::to_string(total));
}

void UICardInfo::ShowEntry(UIInteractive& slot, int32_t id) {
    Engine::SceneObject* card = Child(slot.GetSceneObject(), "card");
    if (!card) return;
    // Ids count from 1 and the arrays from 0. ReadCollection has already checked the range.
    const auto index = static_cast<size_t>(id - 1);
    if (auto* icon = ChildComponent<Engine::UITexture>(*card, "icon")) icon->SetTexture(iconArr[index]);
    if (auto* tag = ChildComponent<Engine::UITexture>(*card, "tag")) tag->SetTexture(tagArr[index]);
    const auto row = TableService::GetCardTable(static_cast<uint32_t>(id));
    // A card without a table row gets an empty name and description, because the slot may still
    // hold the texts of the page shown before.
    if (auto* name = ChildComponent<Engine::UILabel>(*card, "tag/name"))
        name->SetText(row ? ZephHelper::BoldText(LocalizationService::GetCardName(*row)) : std::string());
    auto* describe = ChildComponent<Engine::UILabel>(*card, "describe");
    if (!describe) return;
    std::string text = row ? std::string(LocalizationService::GetCardDescribe(*row)) : std::string();
    const ELanguageName language = SaveService::Language();
    if (language == ELanguageName::俄语 || language == ELanguageName::德语)
        text = SpaceHyphens(std::move(text));
    describe->SetText(std::move(text));
    const bool shortCard =
        language == ELanguageName::西班牙语_拉丁美洲 && id == static_cast<int32_t>(kShortCard);
    // Set on each call and not just for the short card, because slots are reused: after card 21
    // has set five lines, the next card in that slot needs the usual limit back.
    describe->SetMaxLineCount(shortCard ? 5 : describeLines_);
}

void UICardInfo::FillMax(UIInteractive& slot) {
    Engine::SceneObject* card = Child(slot.GetSceneObject(), "card");
    Engine::SceneObject* view = maxParent.Get();
    if (!card || !view) return;
    if (auto* icon = ChildComponent<Engine::UITexture>(*view, "icon"))
        if (auto* picture = ChildComponent<Engine::UITexture>(*card, "icon"))
            icon->SetTexture(picture->GetTexture());
    // The view has its name label directly below it, while the card keeps it under the tag, hence
    // the pairs of target and source path.
    for (const auto& [to, from] : {std::pair{"name", "tag/name"}, std::pair{"describe", "describe"}})
        if (auto* label = ChildComponent<Engine::UILabel>(*view, to))
            if (auto* source = ChildComponent<Engine::UILabel>(*card, from)) label->SetText(source->Text());
}

void UICardInfo::FocusSlot(Engine::SceneObject& slot, bool isFocus) {
    // The paths start at the slot, not at the card copy, and so include "card/".
    for (const char* part : {"card/tag", "card/bg2"})
        if (auto* texture = ChildComponent<Engine::UITexture>(slot, part))
            texture->SetMaterial(isFocus ? UIService::matFocus : nullptr);
}

}  // namespace Zeph
