/*
 * Passes a framework object's tick, late update, start and destruction on to its components in
 * list order. The list owns the components, and loops go by index so that hooks may append to it.
 * A component that sets mLifeOver is dropped by the next Tick that reaches it.
 */
#include "entity/ComponentOperation.h"

namespace Kestrel {

void ComponentOperation::Tick(uint32_t ms) {
    KSObject::Tick(ms);
    for (size_t i = 0; i < mListComponent.size();) {
        BaseComponent& c = *mListComponent[i];
        if (c.mLifeOver) {
            // Taken out of the list before OnDestroy, so the hook runs on a live component that
            // the list no longer holds.
            std::unique_ptr<BaseComponent> gone = std::move(mListComponent[i]);
            mListComponent.erase(mListComponent.begin() + static_cast<std::ptrdiff_t>(i));
            gone->OnDestroy();
            // The next component has slid into slot i, so i stays.
            continue;
        }
        if (c.mEnable) c.Tick(ms);
        ++i;
    }
}

void ComponentOperation::LateUpdate(uint32_t ms) {
    KSObject::LateUpdate(ms);
    // Index by index: a component's hook may add components.
    for (size_t i = 0; i < mListComponent.size(); ++i) {
        BaseComponent& c = *mListComponent[i];
        if (c.mEnable && !c.mLifeOver) c.LateUpdate(ms);
    }
}

void ComponentOperation::OnDestroy() {
    for (size_t i = 0; i < mListComponent.size(); ++i) mListComponent[i]->OnDestroy();
    ClearList();
}

void ComponentOperation::Start() {
    for (size_t i = 0; i < mListComponent.size(); ++i) mListComponent[i]->Start();
}

}  // namespace Kestrel
