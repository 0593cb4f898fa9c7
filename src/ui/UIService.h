#pragma once
// The panel service: opens panels by name from their templates and keeps track of the open ones.
// Created at start-up; its creation tells the start-up that the UI is ready.

#include <any>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/SingletonSceneComponent.h"
#include "engine/scene/Ref.h"
#include "ui/UIName.h"

namespace Zeph {

// What the global tip box shows and does: its confirm button runs confirm and closes it; a cancel button,
// running cancel, shows only when cancel is set.
struct GlobalTipParam {
    std::string title;
    std::string text;
    std::function<void()> confirm;
    std::function<void()> cancel;
    bool center = false;
    std::string texturePath;  // "" for no picture
};

class UIService final : public Kestrel::SingletonSceneComponent<UIService> {
public:
    static constexpr const char* UIPath = "Templates/UI/";

    void OnCreated() override;

    // The panel's object, or null (logged) when its template cannot be loaded.
    Engine::SceneObject* OpenUI(UIName name, std::vector<std::any> data = {});
    void CloseUI(UIName name);
    bool IsOpened(UIName name) const;
    // Opens the global tip box with the param as its data.
    void ShowGlobalTip(GlobalTipParam param);
    // The global tip or the guide is open: the ordinary UI questions then leave the input to them.
    static bool IsGlobalOpen();
    // A function panel (names 180 to 200) is open.
    static bool IsFunctionOpen();

private:
    std::unordered_map<UIName, Engine::Ref<Engine::SceneObject>> BaseList;
};

}  // namespace Zeph
