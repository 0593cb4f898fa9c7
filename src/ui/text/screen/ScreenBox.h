#pragma once
// Full-screen narration with one object per character: the box's grid is a square cell per character
// that wraps two cells short of the screen's edge, and the box itself stands where the stacking cursor
// puts it. The character objects come from the renderings below.

#include <string>

#include "ui/text/WordBox.h"

namespace Zeph {

class ScreenBox : public WordBox {
public:
    // Template fields: WordBox's.
    static const Engine::ClassInfo& StaticClass();

    void LoadWords(const std::string& text) override;

protected:
    // A copy of txtTemplate under the box and its character object "text"; null without either.
    Engine::SceneObject* MakeCharacter();
};

}  // namespace Zeph
