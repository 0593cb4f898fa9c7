#pragma once
// A list of message rows in a grid, each kept under a 64-bit id so that it can be taken away again.

#include <any>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "screens/message/MessageBoxItem.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIMessageBox final : public UIBase {
public:
    // Template fields: UIBase's. The rows' grid "Grid" and the row template "Item" are found by name.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    // The row of that id goes, if there is one; the grid lays its rows out again at once either way.
    void DelItem(int64_t id);

    Engine::Ref<Engine::SceneObject> mGrid;
    Engine::Ref<MessageBoxItem> itemTemplate;
    std::map<int64_t, Engine::Ref<Engine::SceneObject>> objList;
};

class UIMessageBoxMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIMessageBoxMediator";

    explicit UIMessageBoxMediator(UIMessageBox& view) : Engine::Mediator(NAME), view_(&view) {}

    void RemoveMessage(int64_t id);

private:
    Engine::Ref<UIMessageBox> view_;
};

}  // namespace Zeph
