// The HUD's notices: the notice tip, the map's info banner, the topics gathered and the head icons.

#include <algorithm>

#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/TextureService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "screens/ScreenEnums.h"
#include "screens/hud/UIGame.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

// Local position of the tip at its minimum width; LayTip moves x to the right from here for longer
// texts, while y stays fixed.
constexpr float kTipX = 130;
constexpr float kTipY = -73;
constexpr float kTipPadding = 40;
// Seconds for one fade of the banner, used for both fading in and fading out.
constexpr float kInfoFade = 1;
constexpr float kInfoHold = 2;

}  // namespace

// The remembered topics are dropped before anything else, so a plain notice is not later taken for
// a topic tip. A tip arriving while another is up replaces its text and sets the clock back to
// zero.
void UIGame::ShowTip(const std::string& text) {
    tipTopics_.clear();
    if (!LayTip(text)) return;
    nodeTipTime = 0;
    AudioSystem::PlayEffect(kTipSound);
}

// Only lays the text out and leaves the timer and the sound to the caller, so a tip can be
// reworded without starting its time again.
bool UIGame::LayTip(const std::string& text) {
    Engine::SceneObject* tip = noteTip.Get();
    Engine::UILabel* label = tipLabel.Get();
    // A notice whose text is missing would be an empty box.
    if (!tip || !label || text.empty()) return false;
    tip->SetActive(true);
    // The font has to be in place before the text is measured below, because the printed width
    // depends on it.
    if (LocalizationService::sInstance)
        if (auto font = LocalizationService::Instance().GetFont(EFontType::UI))
            label->SetFont(std::move(font));
    label->SetText(text);
    const float labelWidth = label->PrintedSize().x;
    // A label 200 wide needs 240, so the tip stays at 275 with x at 130. A label 335 wide gives
    // 375, and x becomes 130 + (335 - 235) * 95 / 200 = 177.5, a little under half of the added
    // width. At a label width of 235 both cases give x = 130, so the tip doesn't jump.
    const float width = std::max(kTipMinWidth, labelWidth + kTipPadding);
    if (auto* sprite = tip->GetComponent<Engine::UISprite>()) sprite->SetWidth(static_cast<int>(std::lround(width)));
    // The tip grows to the right from its left end.
    const float x = width == kTipMinWidth ? kTipX : kTipX + (labelWidth - (kTipMinWidth - kTipPadding)) * 95 / 200;
    tip->GetTransform().SetLocalPosition({x, kTipY, 0});
    return true;
}

// A negative nodeTipTime means no tip is being timed. From zero it gathers frame time until it
// passes kNoteTipTime, then the tip is hidden and the value goes back to -1.
void UIGame::TickNoteTip() {
    if (nodeTipTime < 0) return;
    nodeTipTime += Engine::Time::DeltaTime();
    if (nodeTipTime <= kNoteTipTime) return;
    if (Engine::SceneObject* tip = noteTip.Get()) tip->SetActive(false);
    nodeTipTime = -1;
}

void UIGame::ShowInfo(const std::string& text) {
    Engine::UILabel* banner = info.Get();
    if (!banner) return;
    banner->SetText("[b]" + text + "[/b]");
    // The earlier routine must stop first, otherwise two of them would write the banner's alpha
    // and the older one would hide the new text too soon.
    StopRoutine(showInfo_);
    showInfo_ = StartRoutine(IEShowInfo());
}

// Runs about four seconds: one fading in, two held, one fading out. The label is held through a
// Ref and tested again after each wait, since it may be gone by the time the routine resumes.
Engine::Routine UIGame::IEShowInfo() {
    Engine::UILabel* banner = info.Get();
    if (!banner) co_return;
    Engine::Ref<Engine::UILabel> label = banner;
    label->GetSceneObject().SetActive(true);
    // The first pass raises alpha from 0 to 1 and the second lowers it again; a quarter second in,
    // they give 0.25 and 0.75.
    for (const auto& [from, to] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}}) {
        for (float t = 0; t < kInfoFade; t += Engine::Time::DeltaTime()) {
            if (!label) co_return;
            label->SetAlpha(from + (to - from) * t / kInfoFade);
            co_await Engine::NextFrame{};
        }
        if (!label) co_return;
        // The loop ends without drawing t = kInfoFade, so the exact end value is set here.
        label->SetAlpha(to);
        // Only the fade-in ends above zero, so the hold falls between the two fades.
        if (to > 0) co_await Engine::WaitForSeconds{kInfoHold};
    }
    if (label) label->GetSceneObject().SetActive(false);
}

void UIGame::ShowTopicAcquire(const std::vector<uint32_t>& topics) {
    std::vector<uint32_t> acquired;
    for (const uint32_t id : topics) {
        const auto topic = TableService::GetTopicTable(id);
        if (!topic) {
            LogOutService::Instance().LogInfo("UIGame: no topic " + std::to_string(id) + " to acquire",
                                              Engine::LogType::Error);
            continue;
        }
        LogOutService::Instance().LogInfo("获得话题：" + topic->name, Engine::LogType::Log);
        // Only topics for which the save call returns true are named in the tip; the call is made
        // for each known topic, whether or not a tip can be shown.
        if (SaveService::Instance().AddTopicAcquied(*topic)) acquired.push_back(id);
    }
    const std::string text = TopicTipText(acquired);
    if (text.empty()) return;
    ShowTip(text);
    // Must come after ShowTip, which clears tipTopics_.
    tipTopics_ = std::move(acquired);
}

std::string UIGame::TopicTipText(const std::vector<uint32_t>& topics) {
    std::string names;
    for (const uint32_t id : topics) {
        const auto topic = TableService::GetTopicTable(id);
        if (!topic) continue;
        // The separator is added only once a name is already there, so two topics read "A / B"
        // after the label text and colon.
        if (!names.empty()) names += " / ";
        names += LocalizationService::GetTopicName(*topic);
    }
    return names.empty() ? names : std::string(LocalizationService::GetUIText(kTopicTipText)) + ": " + names;
}

// Reuses the row's children by index and clones roleItem only when they run out. With three cells
// and one role, the first gets the icon and the other two are hidden; with one cell and three
// roles, two are cloned.
void UIGame::DisplayRoleTip(const std::vector<int32_t>& roles) {
    Engine::UIGrid* grid = roleGrid.Get();
    if (!grid) return;
    const auto guide = static_cast<int32_t>(EGameGuide::交互NPC提示);
    if (!roles.empty() && !SaveService::SystemSave().CheckGuideOpened(guide))
        UIService::Instance().OpenUI(UIName::UIGuide, {EGameGuide::交互NPC提示});
    Engine::Transform& row = grid->GetTransform();
    const auto icon = [](int32_t id) {
        return TextureService::Instance().LoadTextureRelative("头像/" + ZephHelper::GetCharacterName(id) + ".png");
    };
    const auto show = [](Engine::Transform& item, const std::shared_ptr<Engine::Texture>& texture) {
        if (texture)
            if (auto* widget = item.GetSceneObject().GetComponent<Engine::UITexture>()) widget->SetTexture(texture);
        item.GetSceneObject().SetActive(texture != nullptr);
    };
    // Counted before the loop, because cloning adds children to the same row.
    const size_t existing = row.ChildCount();
    for (size_t i = 0; i < std::max(existing, roles.size()); ++i) {
        Engine::Transform* item = row.GetChild(i);
        // Past the last role, i is still below the old child count, so the cell exists and can be
        // hidden without a null test.
        if (i >= roles.size()) {
            item->GetSceneObject().SetActive(false);
            continue;
        }
        if (!item) {
            Engine::SceneObject* source = roleItem.Get();
            Engine::SceneObject* copy = source ? Engine::Runtime::Get().GetTemplates().Clone(*source, &row) : nullptr;
            if (!copy) return;
            item = &copy->GetTransform();
            item->SetLocalScale(Engine::Vector3::One());
            item->SetLocalRotation(Engine::Quaternion::Identity());
            item->SetLocalPosition(Engine::Vector3::Zero());
        }
        show(*item, icon(roles[i]));
    }
    grid->Reposition();
}

}  // namespace Zeph
