#include "ui/UIService.h"

#include "core/startup/ZephConfig.h"
#include "diagnostics/LogOutService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace Zeph {

void UIService::OnCreated() {
    SingletonSceneComponent::OnCreated();
    ZephConfig::loadedUI = true;
}

Engine::SceneObject* UIService::OpenUI(UIName name, std::vector<std::any>) {
    const std::string text = UINameText(name);
    LogOutService::Instance().LogInfo("OpenUI:" + text, Engine::LogType::Log);
    CloseUI(name);
    Engine::Runtime& runtime = Engine::Runtime::Get();
    auto panel = runtime.GetAssets().Load<Engine::TemplateAsset>(std::string(UIPath) + text + ".template");
    if (!panel) return nullptr;
    Engine::SceneObject* object = runtime.GetTemplates().Instantiate(*panel, &GetTransform());
    if (!object) return nullptr;
    object->SetName(text);
    BaseList[name] = object;
    return object;
}

void UIService::CloseUI(UIName name) {
    auto it = BaseList.find(name);
    if (it == BaseList.end()) return;
    if (Engine::SceneObject* panel = it->second.Get()) Engine::Runtime::Get().GetWorld().Destroy(*panel);
    BaseList.erase(it);
}

void UIService::ShowGlobalTip(GlobalTipParam param) {
    OpenUI(UIName::UIGlobalTip, {std::move(param)});
}

bool UIService::IsOpened(UIName name) const {
    auto it = BaseList.find(name);
    return it != BaseList.end() && it->second;
}

bool UIService::IsGlobalOpen() {
    // Asked every frame, so it never brings the service up on its own: without it nothing is open.
    const UIService* service = sInstance.Get();
    return service && (service->IsOpened(UIName::UIGlobalTip) || service->IsOpened(UIName::UIGuide));
}

bool UIService::IsFunctionOpen() {
    const UIService* service = sInstance.Get();
    if (!service) return false;
    for (const auto& [name, panel] : service->BaseList) {
        const auto value = static_cast<int32_t>(name);
        if (value >= 180 && value <= 200 && panel) return true;
    }
    return false;
}

}  // namespace Zeph
