#pragma once
// A focus cell that holds one save entry, so that a save list finds the slot behind the focused cell.

#include <memory>

#include "data/saves/SaveFileInfo.h"
#include "ui/focus/UIInteractive.h"

namespace Zeph {

class UIInteractiveSave : public UIInteractive {
public:
    // Template fields: UIInteractive's.
    static const Engine::ClassInfo& StaticClass();

    std::shared_ptr<SaveFileInfo> saveEntry;
};

}  // namespace Zeph
