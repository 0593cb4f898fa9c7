#pragma once
// Base of the tweens: a value of the object moved from `from` to `to` over a duration (after a delay),
// along an easing curve, in scaled or unscaled time, once, looping or back and forth. An enabled tween
// plays; one played once turns itself off at its end and then runs its finish callbacks, so enabling it
// again (after ResetToBeginning) replays it.

#include <functional>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Easing.h"

namespace Engine {

enum class TweenStyle : int32_t { Once = 0, Loop = 1, PingPong = 2 };
const ClassInfo& ReflectEnum(TweenStyle);

class Tweener : public Component {
public:
    // Template fields: duration, delay, style, method, ignoreTimeScale, tweenGroup.
    static const ClassInfo& StaticClass();

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    TweenStyle Style() const { return style_; }
    void SetStyle(TweenStyle style) { style_ = style; }
    EaseMethod Method() const { return method_; }
    void SetMethod(EaseMethod method) { method_ = method; }
    // True: unscaled time, so it plays on while game time is paused.
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    int TweenGroup() const { return tweenGroup_; }
    void SetTweenGroup(int group) { tweenGroup_ = group; }

    // How far along it is (0 at `from`, 1 at `to`), before easing.
    float Factor() const;
    bool PlaysForward() const { return direction_ > 0; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Turns it round where it stands.
    void Toggle();
    // Back to the start of its direction of play (`from` forward, `to` in reverse), delay included.
    void ResetToBeginning();
    // Sets the value at a factor.
    void Sample(float factor, bool finished);

    // Run, in order, each time a tween played once reaches its end.
    std::vector<std::function<void()>> onFinished;

    void OnFrame() override;

protected:
    // Tween classes: put the value at `eased` (the curve applied; 0 `from`, 1 `to`) on the object.
    virtual void Apply(float eased, bool finished) = 0;
    // A new tween of T on `object` from its current value: reset, playing forward for `duration`.
    template <class T>
    static T& Begin(SceneObject& object, float duration);

private:
    float duration_ = 1;
    float delay_ = 0;
    TweenStyle style_ = TweenStyle::Once;
    EaseMethod method_ = EaseMethod::Linear;
    bool ignoreTimeScale_ = true;
    int tweenGroup_ = 0;
    // Time along the play in durations: the factor comes from it by the style.
    double phase_ = 0;
    float direction_ = 1;
    float delayLeft_ = 0;
    bool started_ = false;  // its delay has begun
};

template <class T>
T& Tweener::Begin(SceneObject& object, float duration) {
    T& tween = object.GetOrAddComponent<T>();
    tween.duration_ = duration;
    tween.direction_ = 1;
    tween.phase_ = 0;
    tween.started_ = false;
    tween.SetEnabled(true);
    return tween;
}

}  // namespace Engine
