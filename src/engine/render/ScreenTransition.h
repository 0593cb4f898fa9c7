#pragma once
// A full-screen transition: one amount, 0 with the screen clear and 1 with it fully covered, moved by
// frame time / duration each frame of scaled time (so paused time holds it). Its overlay object, a child
// of the component's object, is active from a cover or a prepared reveal until a reveal has cleared the
// screen. The drawing backend draws every active overlay above all UI (sorting layer kSortingLayer,
// order kSortingOrder) with the shown colour and texture; how the amount looks is the subclass's (a fade,
// a wipe). Headless, only the settings and the amount are kept.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class SceneObject;

// What one half of a transition draws, and for how long it moves.
struct TransitionLook {
    Color color = Color::White();
    std::shared_ptr<const Texture> texture;  // a wipe's grey-level mask
    float duration = 0.5f;                   // seconds of scaled time
};

class ScreenTransition : public Component {
public:
    static constexpr const char* kSortingLayer = "Canvas";
    static constexpr int32_t kSortingOrder = 999;

    // Makes the overlay, inactive.
    void OnCreated() override;
    void OnDestroyed() override;

    // The amount to 0, stopping any movement.
    void PrepareCover();
    // Shows the overlay with the cover look and moves to 1; onCoverComplete runs once 1 is reached.
    void Cover();
    // The amount to 1 with the overlay shown, stopping any movement.
    void PrepareReveal();
    // Takes the reveal look and moves to 0, where the overlay is hidden.
    void Reveal();

    float Amount() const { return amount_; }
    // Every change of the amount goes through here, clamped to 0..1.
    virtual void SetAmount(float amount);

    // The look being drawn: the cover's since the last cover, the reveal's since the last reveal.
    const TransitionLook& Shown() const { return shown_; }
    SceneObject* Overlay() const { return overlay_.Get(); }

    TransitionLook cover;
    TransitionLook reveal;
    std::function<void()> onCoverComplete;

protected:
    explicit ScreenTransition(std::string overlayName) : overlayName_(std::move(overlayName)) {}

private:
    void Move(bool covering, float duration);
    Routine MoveTo(bool covering, float duration);
    void ShowOverlay(bool shown);

    std::string overlayName_;
    Ref<SceneObject> overlay_;
    TransitionLook shown_;
    float amount_ = 0;
    RoutineHandle moving_;
};

}  // namespace Engine
