#pragma once
// The states of the full-screen mask: watches the integer "EMotion" of the animator on its object and,
// when it changes, plays that mask effect on its target widget's alpha in unscaled time. The snow and
// interference masks have no pictures of their own: snow holds a grey veil, interference flickers in
// or out.

#include "engine/reflect/ClassInfo.h"
#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIWidget.h"
#include "ui/UIEnums.h"

namespace Zeph {

class UIScreenMask final : public Engine::Component {
public:
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kFlickerStep = 0.1f;

    // Template field: target.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnFrame() override;

    Engine::Ref<Engine::UIWidget> target;

private:
    Engine::Routine Play(EScreenMask mask);
    Engine::Routine Fade(float from, float to, float seconds);
    Engine::Routine Flicker(int steps, float end);
    void SetAlpha(float alpha);

    Engine::Ref<Engine::Animator> animator_;
    int32_t shown_ = 0;
    Engine::RoutineHandle playing_;
};

}  // namespace Zeph
