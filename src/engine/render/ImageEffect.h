#pragma once
// A component on a camera's object that works on what the camera drew. When a camera carries enabled
// image effects, the window draws it into an off-screen texture over a copy of the frame drawn so far,
// then runs the effects in component order, each reading the previous result and the last writing the
// frame; on the UI's camera object they run over the whole picture with the UI. Headless, nothing is
// drawn: the effects only keep their settings, held in range every frame.

#include <set>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

class RenderTexture;

class ImageEffect : public Component {
public:
    // Before its camera draws.
    virtual void OnPreRender() {}
    // `destination` null: the frame. Nothing drawn into it leaves the frame as it was before the camera.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;

    // Settings out of range are brought back into it, each with one warning per effect and setting.
    virtual void KeepInRange() = 0;
    // Also moves the effect's own clock on by the scaled frame time.
    void OnFrame() override;

    const std::string& EffectName() const { return name_; }

protected:
    explicit ImageEffect(std::string name) : name_(std::move(name)) {}
    // NaN counts as the low end.
    void Clamp(const char* field, float& value, float low, float high);
    // Scaled seconds the effect has run, for the ones that move.
    float Elapsed() const { return elapsed_; }

private:
    std::string name_;
    std::set<std::string> warned_;
    float elapsed_ = 0;
};

}  // namespace Engine
