/*
 * Registers the page class on top of UITabChild and finds its menu by a checked cast, so a parent
 * of another kind reads as null.
 */
#include "screens/system/UISystemChild.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/system/UISystem.h"

namespace Zeph {

const Engine::ClassInfo& UISystemChild::StaticClass() {
    static const auto info =
        Engine::ComponentClass<UISystemChild>("Zeph.UISystemChild").Base<UITabChild>().Build();
    return *info;
}

UISystem* UISystemChild::ParentSystem() const {
    return dynamic_cast<UISystem*>(parentUI.Get());
}

}  // namespace Zeph
