#pragma once
// The letterbox of the game scene: bars at top and bottom, or a frame all around while the save follows
// the other story line. The switch waits while the screen mask is fading or interfering in, so it never
// shows through the mask's opening.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"
#include "ui/UIBase.h"

namespace Zeph {

enum class ECurtainType : int32_t {
    None = 0,
    上下 = 1,
    四周 = 2,
};

class UICurtain final : public UIBase {
public:
    // Template fields: UIBase's, and textureArr (the bar textures SetTexture cycles through).
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;

    void ChangeCurtain(ECurtainType type);
    void SetTexture();

    std::vector<std::shared_ptr<Engine::Texture>> textureArr;
    ECurtainType nowCurtainType = ECurtainType::None;
    int32_t textureIndex = 0;
    std::map<ECurtainType, Engine::Ref<Engine::Transform>> curtainDic;

private:
    // The bars are sized on the first frame.
    float screenRatio_ = 0;
};

class UICurtainMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UICurtainMediator";

    explicit UICurtainMediator(UICurtain& view) : Engine::Mediator(NAME), view_(&view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UICurtain> view_;
};

}  // namespace Zeph
