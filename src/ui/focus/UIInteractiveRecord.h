#pragma once
// A focus cell that holds an unlocked record slot of the characters page; its id is the record's, so
// the page finds the record behind the focused cell.

#include "ui/focus/UIInteractive.h"

namespace Zeph {

class UIInteractiveRecord : public UIInteractive {
public:
    // Template fields: UIInteractive's.
    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
