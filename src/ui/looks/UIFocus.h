#pragma once
// A widget's own focus look, for widgets that want other colours than the panel's: the pick look shows
// the "bgPickOn" highlight, scales the widget and paints its theme-coloured labels and icons in the pick
// colours; the hover look only recolours; leaving either returns to the normal theme colours.

#include "engine/math/Color.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Zeph {

class UIFocus final : public Engine::Component {
public:
    static const Engine::ClassInfo& StaticClass();

    // The focus scale of the pick look goes on only from exactly 1 and off only from exactly the focus
    // scale, so a widget scaled in its template keeps its own scale.
    static void ScaleFocus(Engine::Transform& transform, bool isFocus, float scale);

    // The pick colours with a "bgPickOn" are the background ones.
    void Init(const Engine::Color& defaultLabelColor, const Engine::Color& defaultSpriteColor,
              const Engine::Color& bgLabelFocusColor, const Engine::Color& bgSpriteFocusColor);
    void FocusOn(bool isFocus, bool pickOn);

    Engine::Ref<Engine::Transform> bgPickOn;
    Engine::Ref<Engine::Transform> arrowPickOn;
    Engine::Color bgLabelFocusColor;
    Engine::Color bgSpriteFocusColor;
    Engine::Color labelFocusColor;
    Engine::Color spriteFocusColor;
    Engine::Color defaultLabelColor;
    Engine::Color defaultSpriteColor;
    float focusScale = 1;
};

}  // namespace Zeph
