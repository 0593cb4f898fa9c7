#pragma once
// The game's boot in a test runtime up to its logo panel, which is closed at once: the start-up is
// complete, and nothing leaves for the title scene a few seconds of game time later, so the objects a
// test makes live as long as it runs.

#include "core/loop/BootObjects.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "ui/UIService.h"

namespace EngineTest {

// False when the logo did not open within `maxFrames`.
inline bool BootPastLogo(Engine::HeadlessEngine& engine, int maxFrames = 120) {
    using Zeph::UIName;
    using Zeph::UIService;
    Zeph::CreateBootObjects(engine.GetWorld());
    const bool reached = engine.StepUntil(
        [] { return UIService::sInstance && UIService::sInstance->IsOpened(UIName::UIAnimationLogo); }, maxFrames);
    if (reached) UIService::sInstance->CloseUI(UIName::UIAnimationLogo);
    return reached;
}

}  // namespace EngineTest
