/*
 * Switches an object between states chosen by integer parameters. SetInteger looks up the state
 * for a parameter's new value and Play applies it: child objects are shown or hidden, skeletons
 * below start the animation, and an alpha fade may begin. OnFrame then only carries that fade
 * forward, with fading_ holding the state's index, or -1 for none. There is one fade for the whole
 * component, so a new one replaces the one running.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/reflect/Record.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

const ClassInfo& ReflectEnum(AnimatorUpdateMode) {
    static const auto info = EnumClass("Engine.AnimatorUpdateMode", "");
    return *info;
}

const ClassInfo& AnimatorKey::StaticClass() {
    static const auto info = StructClass<AnimatorKey>("Engine.AnimatorKey", "")
                                 .Field<&AnimatorKey::time>("time")
                                 .Field<&AnimatorKey::value>("value")
                                 .Build();
    return *info;
}

const ClassInfo& AnimatorState::StaticClass() {
    static const auto info = StructClass<AnimatorState>("Engine.AnimatorState", "")
                                 .Field<&AnimatorState::parameter>("parameter")
                                 .Field<&AnimatorState::value>("value")
                                 .Field<&AnimatorState::animation>("animation")
                                 .Field<&AnimatorState::loop>("loop")
                                 .Field<&AnimatorState::shows>("shows")
                                 .Field<&AnimatorState::entry>("entry")
                                 .Field<&AnimatorState::alpha>("alpha")
                                 .Build();
    return *info;
}

const ClassInfo& Animator::StaticClass() {
    static const auto info = ComponentClass<Animator>("Animator")
                                 .Field<&Animator::states>("states")
                                 .Field<&Animator::speed>("speed")
                                 .Field<&Animator::updateMode>("updateMode")
                                 .Build();
    return *info;
}

// An unset parameter reads as 0 without being stored, so OnFirstFrame can still tell it from one
// set to 0.
int32_t Animator::GetInteger(const std::string& name) const {
    const auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

// The value is kept even when no state matches. The first matching state wins, and setting the
// same value again plays it again.
void Animator::SetInteger(const std::string& name, int32_t value) {
    integers_[name] = value;
    bool named = false;  // whether any state listens to this parameter
    for (const AnimatorState& state : states) {
        if (state.parameter != name) continue;
        named = true;
        if (state.value == value) {
            Play(state);
            return;
        }
    }
    // The insertion succeeds once per name and value, which limits the warning to the first time.
    // Parameters that no state mentions stay silent.
    if (named && warned_.emplace(name, value).second)
        Log::Warning("Animator on " + GetSceneObject().Name() + ": no state for " + name + "=" +
                     std::to_string(value) + "; the current animation goes on");
}

void Animator::OnFirstFrame() {
    // A parameter set before the first frame has already chosen its state, which the entry state
    // must not override.
    for (const AnimatorState& state : states)
        if (state.entry && !integers_.contains(state.parameter)) Play(state);
}

void Animator::OnFrame() {
    if (fading_ < 0) return;
    // The states may have changed since Play stored the index, so it is checked again before use.
    if (static_cast<size_t>(fading_) >= states.size() || states[static_cast<size_t>(fading_)].alpha.empty()) {
        fading_ = -1;
        return;
    }
    fadeTime_ += Time::DeltaTime() * speed;
    ApplyAlpha(fadeTime_);
    // Tested after applying, so the last key's value is reached before the fade ends.
    if (fadeTime_ >= states[static_cast<size_t>(fading_)].alpha.back().time) fading_ = -1;
}

// Needs fading_ to name a state with at least one alpha key; both callers see to that.
void Animator::ApplyAlpha(float time) const {
    const std::vector<AnimatorKey>& keys = states[static_cast<size_t>(fading_)].alpha;
    // Finds the first key later than the time. With value 0 at time 0 and value 1 at 0.5, time
    // 0.25 gives 0.5; outside the keys the nearest end value holds.
    const auto after =
        std::find_if(keys.begin(), keys.end(), [&](const AnimatorKey& key) { return key.time > time; });
    float value = 0;
    if (after == keys.begin()) {
        value = keys.front().value;
    } else if (after == keys.end()) {
        value = keys.back().value;
    } else {
        const AnimatorKey& from = *(after - 1);
        const float span = after->time - from.time;
        value = from.value + (after->value - from.value) * (span > 0 ? (time - from.time) / span : 1.0f);
    }
    // A panel takes precedence; a widget on the same object is then left alone.
    if (auto* panel = GetSceneObject().GetComponent<UIPanel>())
        panel->SetAlpha(value);
    else if (auto* widget = GetSceneObject().GetComponent<UIWidget>())
        widget->SetAlpha(value);
}

// The argument must be an element of states itself, not a copy, because its index is worked out
// from its address.
void Animator::Play(const AnimatorState& state) {
    // Gathers the paths of all states sharing the parameter. If one shows a and b and the state
    // played shows only b, a is switched off and b on; paths outside these lists are not touched.
    for (const AnimatorState& other : states) {
        if (other.parameter != state.parameter) continue;
        for (const std::string& path : other.shows)
            if (Transform* child = GetTransform().Find(path))
                child->GetSceneObject().SetActive(std::find(state.shows.begin(), state.shows.end(), path) !=
                                                  state.shows.end());
    }
    for (SkeletonAnimation* skeleton : GetSceneObject().GetComponentsInChildren<SkeletonAnimation>(true)) {
        // One on an inactive object has not been created yet.
        if (!skeleton->Valid()) skeleton->Initialize();
        // A skeleton without this animation keeps playing what it has.
        if (!skeleton->Valid() || !skeleton->Data()->HasAnimation(state.animation)) continue;
        skeleton->SetDriver(this);
        skeleton->State()->SetAnimation(0, state.animation, state.loop);
    }
    // Without alpha keys the fade fields stay as they are, so a fade begun by another state runs
    // on.
    if (state.alpha.empty()) return;
    fading_ = static_cast<int>(&state - states.data());
    fadeTime_ = 0;
    // Applies the starting value now, so the object is not drawn with its old alpha until the next
    // OnFrame.
    ApplyAlpha(0);
}

void Animator::RelayEvent(const SkeletonEvent& event) {
    // A listener may add listeners; each call works on its own copy.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        // The call could otherwise run from storage that a growing list has just freed. The size
        // is read anew each round, so listeners added meanwhile get this event too.
        const auto listener = listeners_[i];
        listener(event);
    }
}

}  // namespace Engine
