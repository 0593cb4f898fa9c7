/*
 * Shows a banner fitted to its label, which slides in, stands and slides out by itself. Show
 * measures the label and fixes bgWidth, and only then starts Slide, which takes both its targets
 * from that width and closes the panel at the end.
 */
#include "screens/save/UIAnimationSave.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPosition.h"

namespace Zeph {

const Engine::ClassInfo& UIAnimationSave::StaticClass() {
    static const auto info = Engine::ComponentClass<UIAnimationSave>("Zeph.UIAnimationSave")
                                 .Base<UIBase>()
                                 .Field<&UIAnimationSave::Save>("Save")
                                 .Field<&UIAnimationSave::saveLabel>("saveLabel")
                                 .Field<&UIAnimationSave::saveBg>("saveBg")
                                 .Field<&UIAnimationSave::minBgWidth>("minBgWidth")
                                 .Build();
    return *info;
}

void UIAnimationSave::Show() {
    UIBase::Show();
    int labelWidth = 0;
    if (Engine::UILabel* label = saveLabel.Get()) {
        // Refreshed first so that Width belongs to the present text.
        label->UpdateNow();
        labelWidth = label->Width();
    }
    bgWidth = labelWidth + kLabelMargin;
    // A short label leaves the background's width alone, and the slide uses minBgWidth instead.
    if (bgWidth > minBgWidth) {
        if (Engine::UITexture* bg = saveBg.Get()) bg->SetWidth(bgWidth);
    } else {
        bgWidth = minBgWidth;
    }
    StartRoutine(Slide());
}

// Saves are written while game time may stand still (a paused menu), so the banner keeps unscaled time.
Engine::Routine UIAnimationSave::Slide() {
    // Half the width each way: 301 gives -150 here and 150 on leaving, as integer division drops
    // the remainder.
    SlideTo(-bgWidth / 2);
    co_await Engine::WaitForSecondsRealtime{kStandTime};
    SlideTo(bgWidth / 2);
    co_await Engine::WaitForSecondsRealtime{kLeaveTime};
    Close(nullptr);
}

void UIAnimationSave::SlideTo(int x) {
    if (Engine::SceneObject* banner = Save.Get())
        Engine::TweenPosition::Begin(*banner, kSlideTime, {static_cast<float>(x), 0, 0})
            .SetIgnoreTimeScale(true);
}

}  // namespace Zeph
