/*
 * Shows one text and ends it once. Init finds the two text boxes and the marker and hands its
 * TextParam to TXTShow, which picks a box, fits size and timing to the language and starts the
 * typing. From then on the mask click, the mediator, the confirm key, auto play in OnFrame and the
 * CloseAuto routine all lead to Close. They share textBox and textParam, which TXTShow sets, and
 * allowClose, which lets a single close through.
 */
#include "screens/text/UIText.h"

#include <cmath>

#include <fmt/format.h>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "diagnostics/LogOutService.h"
#include "engine/math/HexColor.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "screens/text/PartialUITextMediator.h"
#include "story/GameFacade.h"
#include "ui/InputService.h"
#include "ui/text/screen/ScreenCanvasBox.h"
#include "ui/text/screen/ScreenCanvasText.h"

namespace Zeph {

namespace {

constexpr float kAlphabetSizeRate = 0.8f;
constexpr float kAlphabetIntervalRate = 0.5f;

// White for an empty text; a text that does not parse is logged and drawn white.
Engine::Color HtmlColor(const std::string& text) {
    if (text.empty()) return Engine::Color::White();
    const auto parsed = Engine::ParseHexColor(text);
    if (parsed) return parsed.value().ToColor();
    LogOutService::Instance().LogInfo("UIText: the colour \"" + text + "\" does not parse, white is used",
                                      Engine::LogType::Warning);
    return Engine::Color::White();
}

// Story files may hold any number; what is no label effect draws none.
Engine::UILabelEffect EffectOf(int32_t style) {
    const bool known = style >= static_cast<int32_t>(Engine::UILabelEffect::None) &&
                       style <= static_cast<int32_t>(Engine::UILabelEffect::Outline8);
    return known ? static_cast<Engine::UILabelEffect>(style) : Engine::UILabelEffect::None;
}

}  // namespace

const Engine::ClassInfo& UIText::StaticClass() {
    static const auto info = Engine::ComponentClass<UIText>("Zeph.UIText").Base<UIBase>().Build();
    return *info;
}

void UIText::Init(const std::vector<std::any>& data) {
    box = ZephHelper::FindChildNodeComponent<ScreenCanvasBox>(&GetTransform(), "Box");
    english = ZephHelper::FindChildNodeComponent<ScreenCanvasText>(&GetTransform(), "englishText");
    continueGo = ResourceMgr::GetSceneObject(kContinueMarker, &GetTransform(), "跳过", false);
    if (Engine::SceneObject* marker = continueGo.Get())
        marker->GetTransform().SetLocalScale({kMarkerScale, kMarkerScale, kMarkerScale});
    CurMediator = std::make_shared<PartialUITextMediator>(*this, MediatorName());
    UIBase::Init(data);
    // Set after the base Init, so these values stand whatever it left there. The mask is wanted
    // even at alpha 0, because Show hangs the click area on it.
    useAlpha = false;
    hasMask = true;
    maskAlpha = 0;
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // wrong data ends in the same error as no data.
    const TextParam* param = data.empty() ? nullptr : std::any_cast<TextParam>(&data.front());
    if (!param) {
        LogOutService::Instance().LogInfo("UIText: opened without a text", Engine::LogType::Error);
        return;
    }
    TXTShow(*param);
    // Only now, so that a text complete within its start shows no marker.
    if (WordBase* shown = textBox.Get())
        shown->finishAction = [self = Engine::Ref<UIText>(this)] {
            // The action holds a Ref, so a text that finishes after the screen is gone does
            // nothing.
            if (UIText* screen = self.Get()) screen->SetContinuePos();
        };
}

// A screen opened at 12.5 seconds is named "PartialUITextMediator_12.5". If that is taken, "_1" is
// added to this base, then "_2" in its place, until a name is free. Without a Game nothing can be
// checked and the base name is used.
std::string UIText::MediatorName() const {
    // Screens opened in one frame read the same time.
    const std::string opened = std::string(PartialUITextMediator::NAME) + "_" +
                               fmt::format("{}", static_cast<float>(Engine::Time::RealtimeSinceStartup()));
    const Kestrel::Game* game = Kestrel::Game::Get();
    std::string name = opened;
    for (int n = 1; game && game->HasMediator(name); ++n) name = opened + "_" + std::to_string(n);
    return name;
}

void UIText::TXTShow(const TextParam& param) {
    textParam = param;
    // Text shown all at once, and any text in a language that is not a box language, goes to the
    // "englishText" box; the rest is typed in "Box".
    const bool single = param.wordShowType == ETextShowType::全部显示 || !SaveService::IsBoxLanguage();
    WordBase* shown = single ? static_cast<WordBase*>(english.Get()) : static_cast<WordBase*>(box.Get());
    textBox = shown;
    if (!shown) {
        LogOutService::Instance().LogInfo("UIText: the template has no text box for this text",
                                          Engine::LogType::Error);
        return;
    }
    int size = param.wordSize;
    float closeTime = param.closeTime;
    float interval = param.wordShowInterval;
    // Chinese keeps the step's values. Japanese and Korean change the size alone: 30 becomes 24.
    // Other languages also change the timing: with an englishStyleRate of 2, a close time of 4
    // would become 2, and an interval of 0.1 would stay 0.1 (0.1 * 2 * 0.5).
    if (!SaveService::IsChinese()) {
        size = static_cast<int>(std::nearbyint(static_cast<float>(param.wordSize) * kAlphabetSizeRate));
        const ELanguageName language = LocalizationService::Language();
        if (language != ELanguageName::日语 && language != ELanguageName::韩语) {
            closeTime = param.closeTime / ZephConfig::englishStyleRate;
            interval = param.wordShowInterval * ZephConfig::englishStyleRate * kAlphabetIntervalRate;
        }
    }
    // Show receives just the content and a number, so the settings have to be on the box before it
    // is called.
    shown->boxOffset = param.offset;
    shown->wordInterval = interval;
    shown->wordSize = size;
    shown->wordArrange = param.wordArrange;
    shown->wordShowType = param.wordShowType;
    shown->wordSpace = param.wordSpace;
    shown->wordColor = HtmlColor(param.wordColorStr);
    shown->wordEffect = EffectOf(param.wordEffect);
    shown->wordEffectSize = param.effectSize;
    shown->wordEffectColor = HtmlColor(param.effectColorStr);
    shown->Show(param.content, 0);
    WordBase::CheckTopic(param.originContent);
    // The close time runs from the start of the text, not from its completion: with 3 seconds, a
    // text that needs 5 to type is cut short.
    if (param.wordCloseType == ETextCloseType::自动关闭) StartRoutine(CloseAuto(closeTime));
}

Engine::Routine UIText::CloseAuto(float closeTime) {
    co_await Engine::WaitForSeconds{closeTime};
    // Looked up after the wait, since the box can go away in the meantime; the screen then closes
    // without the ending.
    WordBase* shown = textBox.Get();
    if (!shown) {
        Close(nullptr);
        co_return;
    }
    // The ending runs as the box's own routine and closes the screen through its callback, so
    // CloseAuto itself does not wait for it.
    shown->StartRoutine(shown->OnDie(kDieTime, [self = Engine::Ref<UIText>(this)] {
        if (UIText* screen = self.Get()) screen->Close(nullptr);
    }));
}

void UIText::Show() {
    UIBase::Show();
    // A step that plays by itself takes no clicks on the mask; OnFrame or CloseAuto ends it.
    if (textParam.forceAutoPlay) return;
    Engine::SceneObject* dim = mask.Get();
    Engine::Transform* area = dim ? dim->GetTransform().Find("mask") : nullptr;
    if (!area) return;
    // The dim mask is drawn only; here it also takes the click that continues the text.
    area->GetSceneObject().GetOrAddComponent<Engine::UIBoxCollider>();
    ZephHelper::AddEventTriggerEvent(area->GetSceneObject(), Engine::UIEvent::Click,
                                     [self = Engine::Ref<UIText>(this)](Engine::SceneObject&) {
                                         if (UIText* screen = self.Get()) screen->ClickContinue();
                                     });
}

void UIText::OnFrame() {
    // Handled before the pause and mobile checks, so auto play ends in those states too. A text
    // with a close time is left to CloseAuto, which would otherwise be cut off as soon as the
    // typing is complete.
    if (textParam.forceAutoPlay) {
        const WordBase* shown = textBox.Get();
        if (textParam.wordCloseType != ETextCloseType::自动关闭 && (!shown || shown->showFinished))
            Close(nullptr);
        return;
    }
    if (TimerService::IsPause || ZephConfig::MobileMode()) return;
    // A confirm key is no mouse click, whichever button the pointer last used.
    if (InputService::CheckUIOK()) Continue();
}

void UIText::ClickContinue() {
    if (!ClickedWithOtherButton()) Continue();
}

void UIText::Continue() {
    WordBase* shown = textBox.Get();
    // The first press completes a typing text and the next one closes it. A missing box counts as
    // complete, so the player can still leave the screen.
    if (!shown || shown->showFinished)
        Close(nullptr);
    else
        shown->SkipDialog();
}

void UIText::SetContinuePos() {
    Engine::SceneObject* marker = continueGo.Get();
    WordBase* shown = textBox.Get();
    if (!marker || !shown) return;
    marker->GetTransform().SetLocalPosition(shown->GetContinuePos());
    marker->SetActive(true);
}

void UIText::Close(Engine::SceneObject* obj) {
    // Before its first frame the panel cannot close yet, so the attempt must not use up the one close.
    if (!allowClose || !showFinished) return;
    // Cleared before the base close, so a call that comes back into Close from there returns at
    // once. It is used up with dontClose as well, so later clicks on the remaining panel do not
    // stop another routine.
    allowClose = false;
    if (!textParam.dontClose) UIBase::Close(obj);
    if (Engine::SceneObject* marker = continueGo.Get()) marker->SetActive(false);
    if (GameFacade* hub = GameFacade::Get()) hub->CallStopRoutine();
}

}  // namespace Zeph
