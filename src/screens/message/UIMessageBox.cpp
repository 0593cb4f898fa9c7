/*
 * Finds a row grid and a row template by name and removes rows by id. A removal can come through
 * the mediator, which checks its Ref to the view and passes the id to DelItem; there the row's
 * object goes first, then its map entry, then the grid is laid out.
 */
#include "screens/message/UIMessageBox.h"

#include "core/util/ZephHelper.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIGrid.h"

namespace Zeph {

const Engine::ClassInfo& UIMessageBox::StaticClass() {
    static const auto info = Engine::ComponentClass<UIMessageBox>("Zeph.UIMessageBox").Base<UIBase>().Build();
    return *info;
}

void UIMessageBox::Init(const std::vector<std::any>&) {
    if (Engine::Transform* grid = ZephHelper::FindChildNode(&GetTransform(), "Grid"))
        mGrid = &grid->GetSceneObject();
    itemTemplate = ZephHelper::FindChildNodeComponent<MessageBoxItem>(&GetTransform(), "Item");
    CurMediator = std::make_shared<UIMessageBoxMediator>(*this);
    UIBase::Init({});
}

void UIMessageBox::DelItem(int64_t id) {
    if (const auto row = objList.find(id); row != objList.end()) {
        // Gone at once, so the grid below no longer counts it.
        if (Engine::SceneObject* object = row->second.Get())
            Engine::Runtime::Get().GetWorld().DestroyImmediate(*object);
        // The entry is erased even when its object is already gone, so no dead ref stays under the
        // id.
        objList.erase(row);
    }
    if (Engine::SceneObject* grid = mGrid.Get())
        if (auto* layout = grid->GetComponent<Engine::UIGrid>()) layout->Reposition();
}

void UIMessageBoxMediator::RemoveMessage(int64_t id) {
    if (UIMessageBox* view = view_.Get()) view->DelItem(id);
}

}  // namespace Zeph
