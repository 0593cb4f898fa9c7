#pragma once
// The end of a lost game: an opaque screen that goes back to the title at the first key, mouse button or
// gamepad button.

#include "engine/notify/Mediator.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIGameOver final : public UIBase {
public:
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;
};

class UIGameOverMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIGameOverMediator";

    // It listens to nothing; the panel registers it as every panel does.
    UIGameOverMediator() : Engine::Mediator(NAME) {}
};

}  // namespace Zeph
