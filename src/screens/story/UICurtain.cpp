/*
 * Keeps one of two curtain nodes visible and fits the bars to the screen's ratio. Init looks both
 * nodes up and starts with the bars; after that OnFrame compares the kind the save asks for with
 * nowCurtainType and calls ChangeCurtain when they differ. Separately, a CV_CURTAIN_COLOR
 * notification reaches SetTexture through the mediator and puts the next texture on the bars.
 */
#include "screens/story/UICurtain.h"

#include <cmath>

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "data/saves/SceneProxy.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UITexture.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

constexpr const char* kBarsName = "上下";
constexpr const char* kFrameName = "四周";

Engine::UITexture* Bar(const UICurtain& curtain, std::string_view name) {
    const auto it = curtain.curtainDic.find(ECurtainType::上下);
    if (it == curtain.curtainDic.end() || !it->second) return nullptr;
    return ZephHelper::FindChildNodeComponent<Engine::UITexture>(it->second.Get(), name);
}

}  // namespace

const Engine::ClassInfo& UICurtain::StaticClass() {
    static const auto info = Engine::ComponentClass<UICurtain>("Zeph.UICurtain")
                                 .Base<UIBase>()
                                 .Field<&UICurtain::textureArr>("textureArr")
                                 .Build();
    return *info;
}

void UICurtain::Init(const std::vector<std::any>& data) {
    CurMediator = std::make_shared<UICurtainMediator>(*this);
    UIBase::Init(data);
    curtainDic[ECurtainType::上下] = ZephHelper::FindChildNode(&GetTransform(), kBarsName);
    curtainDic[ECurtainType::四周] = ZephHelper::FindChildNode(&GetTransform(), kFrameName);
    ChangeCurtain(ECurtainType::上下);
}

void UICurtain::ChangeCurtain(ECurtainType type) {
    nowCurtainType = type;
    // Both nodes are shrunk to nothing first, so at most one is left showing; None has no entry in
    // the map and hides both.
    for (auto& [kind, curtain] : curtainDic)
        if (Engine::Transform* t = curtain.Get()) t->SetLocalScale(Engine::Vector3::Zero());
    const auto it = curtainDic.find(type);
    if (it != curtainDic.end())
        if (Engine::Transform* t = it->second.Get()) t->SetLocalScale(Engine::Vector3::One());
}

void UICurtain::OnFrame() {
    if (!sceneProxy || !sceneProxy->saveData) return;
    const ECurtainType wanted =
        sceneProxy->saveData->otherStoryLine ? ECurtainType::四周 : ECurtainType::上下;
    // A switch held back by the mask needs no note of its own: nowCurtainType stays as it was, so
    // the next frame compares again.
    if (wanted != nowCurtainType && UIService::nowMask != EScreenMask::淡入 &&
        UIService::nowMask != EScreenMask::干扰入)
        ChangeCurtain(wanted);
    // screenRatio_ is updated only while the bars show, so a ratio that changed under the frame is
    // applied once the bars are back.
    if (nowCurtainType != ECurtainType::上下 || ZephConfig::screenRatioNow == screenRatio_) return;
    screenRatio_ = ZephConfig::screenRatioNow;
    // Rounded up so that a fraction does not leave the bars short. With a full width of 1920 and a
    // standard ratio of 1.5, a ratio of 2 would give 2560.
    const auto width =
        static_cast<int>(std::ceil(ZephConfig::screenRatioNow * static_cast<float>(ZephConfig::screenFullW) /
                                   ZephConfig::screenRatioStandard));
    for (const char* name : {"上", "下"})
        if (Engine::UITexture* bar = Bar(*this, name)) bar->SetWidth(width);
}

void UICurtain::SetTexture() {
    if (textureArr.empty()) return;
    // The index steps before it is used: three textures follow as 1, 2, 0, since it starts at 0.
    textureIndex = (textureIndex + 1) % static_cast<int32_t>(textureArr.size());
    for (const char* name : {"上", "下"})
        if (Engine::UITexture* bar = Bar(*this, name))
            bar->SetTexture(textureArr[static_cast<size_t>(textureIndex)]);
}

std::vector<std::string> UICurtainMediator::ListNotificationInterests() const {
    return {ZephEventType::CV_CURTAIN_COLOR};
}

void UICurtainMediator::HandleNotification(const Engine::Notification& notification) {
    if (notification.name != ZephEventType::CV_CURTAIN_COLOR) return;
    if (UICurtain* view = view_.Get()) view->SetTexture();
}

}  // namespace Zeph
