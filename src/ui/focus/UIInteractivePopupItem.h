#pragma once
// The focus cell an open drop-down list puts on each of its rows, so that the panel's trigger and
// focus look find the list behind the focused row; its row is the cell's y.

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "ui/focus/UIInteractive.h"

namespace Zeph {

class UIZephPopup;

class UIInteractivePopupItem : public UIInteractive {
public:
    // Template fields: UIInteractive's.
    static const Engine::ClassInfo& StaticClass();

    Engine::Ref<UIZephPopup> parentPopup;
};

}  // namespace Zeph
