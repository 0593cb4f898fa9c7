#include "screens/story/UIGameOver.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIService.h"

namespace Zeph {

const Engine::ClassInfo& UIGameOver::StaticClass() {
    static const auto info = Engine::ComponentClass<UIGameOver>("Zeph.UIGameOver").Base<UIBase>().Build();
    return *info;
}

void UIGameOver::Init(const std::vector<std::any>& data) {
    CurMediator = std::make_shared<UIGameOverMediator>();
    UIBase::Init(data);
    hasMask = true;
    maskAlpha = 1;
}

void UIGameOver::OnFrame() {
    if (Engine::Runtime::Get().GetInput().AnyKeyDown() && UIService::sInstance)
        UIService::sInstance->BackHome();
}

}  // namespace Zeph
