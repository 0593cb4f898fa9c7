#pragma once
// A panel as the panel service sees it: its layer and depth, the show effects of its first frame (open
// sound, dim mask, child depths, scale-in, fade-in, all in unscaled time so they run while game time is
// paused), its close, which waits for the show to finish, and its mediator.

#include <memory>
#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIPanel.h"
#include "ui/UICommon.h"
#include "ui/UIEnums.h"

namespace Zeph {

class UIBase : public UICommon {
public:
    static constexpr float kMaskAlpha = 0.6f;

    // Template fields: UICommon's, and FormMode, depth, alphaTime, useScale, useAlpha, hasMask,
    // hasOpenSound, hasCloseSound.
    static const Engine::ClassInfo& StaticClass();

    void OnFirstFrame() override { Show(); }

    Engine::UIPanel* basePanel() const { return basePanel_.Get(); }
    void basePanel(Engine::UIPanel* panel) { basePanel_ = panel; }

    void Init(const std::vector<std::any>& data) override;
    // Called by the panel service before Init: takes the own draw panel, moves to z = depth * -0.01.
    void SetPanel();
    // Renumbers the draw panels below `object` after the own one, depth first; dim masks go under it.
    void ResetPanel(Engine::SceneObject& object);
    // Fades the draw panel from a0 to a1 over `seconds` of unscaled time, then marks the show finished
    // and runs `finish`. Screens start it for their own fades too.
    Engine::Routine AlphaUI(Engine::UIPanel* panel, float a0, float a1, float seconds, std::function<void()> finish);

    virtual void OnAlphaFinished() {}
    virtual void Show();
    // Ignored until the show has finished; then closes through the panel service.
    void Close(Engine::SceneObject* obj) override;
    // Removes the mediator and destroys the panel; only the panel service calls it.
    virtual void Exit();

    void RegisterMediator(const std::shared_ptr<Engine::Mediator>& mediator);
    void RemoveMediator(const std::string& name);

    bool IsFunctionPanel() const;

    UIFormMode FormMode = UIFormMode::InScene;
    int depth = 1;
    std::shared_ptr<Engine::Mediator> CurMediator;
    std::vector<Engine::Ref<Engine::UIPanel>> PanelList;
    float alphaTime = 0.2f;
    float maskAlpha = 0.8f;
    bool resetDepth = false;
    bool useScale = false;
    bool useAlpha = true;
    bool showFinished = false;
    bool hasMask = false;
    bool hasOpenSound = true;
    bool hasCloseSound = true;
    Engine::Ref<Engine::SceneObject> mask;

private:
    Engine::Routine ScaleIn();

    Engine::Ref<Engine::UIPanel> basePanel_;
};

}  // namespace Zeph
