#pragma once
// A story picture over the scene. It closes by itself after its operation's run time when asked to, or
// when a picture operation of the same name closes it; several pictures may be open at once, each
// closed and moved only by operations naming it. A full-screen picture is fitted to the screen (the
// black screen covers all of it) and, when larger than the screen, can be panned within its edges.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/notify/Mediator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITexture.h"
#include "story/movies/operations/UIOperation.h"
#include "ui/UIBase.h"

namespace Zeph {

class UICustom final : public UIBase {
public:
    static constexpr const char* kTextureFolder = "Texture\\UICustom\\";
    static constexpr const char* kBlackScreen = "黑屏.png";
    static constexpr int kDepth = 1011;

    // Template fields: UIBase's, and imageSprite (the child "sprite").
    static const Engine::ClassInfo& StaticClass();

    // data: [0] the picture operation, as a pointer or a copy.
    void Init(const std::vector<std::any>& data) override;
    void Show() override;
    void OnAlphaFinished() override;
    void OnFrame() override;
    void Close(Engine::SceneObject* obj) override;

    void SetSprite();
    // At once or by a fade-out as the operation says; one that comes before the picture is shown
    // closes it when the show ends.
    void CheckClose(const UIOperation& op);
    // Only for an operation naming this picture.
    void PicClose(const UIOperation& op);
    void PicMove(const UIOperation& op);
    Engine::Vector3 LimitPos(float x, float y, float z) const;

    Engine::Ref<Engine::UITexture> imageSprite;
    // A copy: the movie that opened the picture may end before the picture closes.
    std::shared_ptr<UIOperation> uiOperation;
    float closeTime = 0;
    float maxX = 0;
    float minX = 0;
    float maxY = 0;
    float minY = 0;
    bool enableAutoClose = true;

private:
    struct PendingClose {
        EPicCloseType type;
        float seconds;
    };
    void StartClose(EPicCloseType type, float seconds);
    void ClosePending();
    bool Names(const UIOperation& op) const;
    Engine::Routine Move(Engine::Vector3 target, float seconds);

    std::optional<PendingClose> pendingClose;
};

class UICustomMediator final : public Engine::Mediator {
public:
    explicit UICustomMediator(UICustom& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UICustom> view_;
};

}  // namespace Zeph
