#pragma once
// A named button of the on-screen controls on a canvas: held from a pointer's press on it to that
// pointer's release (wherever it is then), read through the input's on-screen controls under its name.
// Switched off, it lets go and takes no presses.

#include <string>
#include <utility>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/CanvasPointerListener.h"

namespace Engine {

class TouchButton final : public Component, public CanvasPointerListener {
public:
    // Template fields: buttonName.
    static const ClassInfo& StaticClass();

    const std::string& ButtonName() const { return buttonName_; }
    void SetButtonName(std::string name) { buttonName_ = std::move(name); }

    void OnCanvasPointer(const CanvasPointerData& data) override;
    void OnDisabled() override;

private:
    void LetGo();

    std::string buttonName_;
    // The pointer holding it; kFree when none does.
    static constexpr int kFree = -100;
    int holder_ = kFree;
};

}  // namespace Engine
