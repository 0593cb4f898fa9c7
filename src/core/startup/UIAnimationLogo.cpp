/*
 * Plays the logos as a routine that Show starts and that gives control back between frames. For
 * each entry of logoArr it swaps the texture in uiLogo and drives its alpha up and down; after the
 * last one it calls OpenMain, which asks for the scene change and closes this panel.
 */
#include "core/startup/UIAnimationLogo.h"

#include <algorithm>

#include "core/scenes/SceneLoader.h"
#include "data/resources/FlipService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/time/Time.h"
#include "story/scenes/SceneStates.h"

namespace Zeph {

const Engine::ClassInfo& UIAnimationLogo::StaticClass() {
    static const auto info = Engine::ComponentClass<UIAnimationLogo>("Zeph.UIAnimationLogo")
                                 .Base<UIBase>()
                                 .Field<&UIAnimationLogo::uiLogo>("uiLogo")
                                 .Field<&UIAnimationLogo::logoArr>("logoArr")
                                 .Build();
    return *info;
}

void UIAnimationLogo::Init(const std::vector<std::any>& data) {
    UIBase::Init(data);
    // Set after the base's Init, so this value is the one that stands.
    useAlpha = false;
}

void UIAnimationLogo::Show() {
    UIBase::Show();
    StartRoutine(ShowLogo());
}

void UIAnimationLogo::SetAlpha(float alpha) {
    if (Engine::UITexture* logo = uiLogo.Get()) logo->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

Engine::Routine UIAnimationLogo::ShowLogo() {
    for (size_t i = 0; i < logoArr.size(); ++i) {
        if (Engine::UITexture* logo = uiLogo.Get()) logo->SetTexture(logoArr[i]);
        float counter = 0;
        SetAlpha(0);
        co_await Engine::NextFrame{};
        // The step is added before the test. With a step of 0.125 the alphas are 0.25, 0.5 and
        // 0.75; the fourth step reaches 0.5 and ends the loop, so the exact 1 is set after it.
        while ((counter += Engine::Time::FixedDeltaTime()) < kFadeTime) {
            SetAlpha(counter / kFadeTime);
            co_await Engine::NextFrame{};
        }
        SetAlpha(1);
        co_await Engine::WaitForSeconds{kHoldTime};
        counter = 0;
        co_await Engine::NextFrame{};
        while ((counter += Engine::Time::FixedDeltaTime()) < kFadeTime) {
            SetAlpha(1 - counter / kFadeTime);
            co_await Engine::NextFrame{};
        }
        SetAlpha(0);
        // No gap follows the last logo. With an empty logoArr the loop is skipped and the title
        // opens at once.
        if (i + 1 == logoArr.size()) break;
        co_await Engine::WaitForSeconds{kGapTime};
    }
    OpenMain();
}

void UIAnimationLogo::OpenMain() {
    FlipService::Instance().FadeScreenColor(
        [] {
            // The lambda captures nothing of this panel, so it does not depend on the panel still
            // existing after the Close below.
            if (SceneLoader::haveInstance()) SceneLoader::Get().ChangeScene(std::make_shared<MainScene>(), {}, true);
        },
        Engine::Color{1, 1, 1, 1});
    Close(nullptr);
}

}  // namespace Zeph
