#pragma once
// A focus cell that holds a drop-down list: a key-map row of the settings screen, naming the function
// it binds and whether it is the confirm-and-cancel row.

#include "core/Enums.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "ui/focus/UIInteractive.h"

namespace Zeph {

class UIZephPopup;

class UIInteractivePopupNode : public UIInteractive {
public:
    // Template fields: UIInteractive's, and keyMapFunction, popup, isOkCancel.
    static const Engine::ClassInfo& StaticClass();

    EKeyMapFunction keyMapFunction = EKeyMapFunction::None;
    Engine::Ref<UIZephPopup> popup;
    bool isOkCancel = false;
};

}  // namespace Zeph
