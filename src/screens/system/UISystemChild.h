#pragma once
// A page of the system menu: a tab page that knows the menu it belongs to.

#include "engine/reflect/ClassInfo.h"
#include "ui/tabs/UITabChild.h"

namespace Zeph {

class UISystem;

class UISystemChild : public UITabChild {
public:
    // Template fields: UITabChild's.
    static const Engine::ClassInfo& StaticClass();

    // The menu the page is part of; null once it is gone or for a page outside one.
    UISystem* ParentSystem() const;
};

}  // namespace Zeph
