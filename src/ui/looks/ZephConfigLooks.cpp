// The configuration's part in the focus looks: which colours a look may change, and a widget's own look.

#include <initializer_list>

#include "core/startup/ZephConfig.h"
#include "engine/scene/SceneObject.h"
#include "ui/looks/UIFocus.h"

namespace Zeph {

namespace {

bool AnyOf(const Engine::Color& color, std::initializer_list<Engine::Color> themes) {
    for (const Engine::Color& theme : themes)
        if (color == theme) return true;
    return false;
}

}  // namespace

bool ZephConfig::CheckLabelColorChangeable(const Engine::Color& color) {
    return AnyOf(color, {uiDesktopNormalColor, uiLabelNormalColor, uiLabelFocusColor, uiPickOnColor,
                         Engine::Color::White()});
}

bool ZephConfig::CheckIconColorChangeable(const Engine::Color& color) {
    return AnyOf(color, {uiDesktopNormalColor, uiIconNormalColor, uiIconFocusColor, uiPickOnColor,
                         Engine::Color::White()});
}

void ZephConfig::AddFocusMono(Engine::SceneObject& object, std::optional<Engine::Color> defaultLabelColor,
                              std::optional<Engine::Color> defaultSpriteColor,
                              std::optional<Engine::Color> bgLabelFocusColor,
                              std::optional<Engine::Color> bgSpriteFocusColor) {
    const Engine::Color& pickOn = HandheldMode() ? uiPickOnColor : uiDesktopPickOnColor;
    object.GetOrAddComponent<UIFocus>().Init(
        defaultLabelColor.value_or(uiLabelNormalColor), defaultSpriteColor.value_or(uiIconNormalColor),
        bgLabelFocusColor.value_or(pickOn), bgSpriteFocusColor.value_or(pickOn));
}

}  // namespace Zeph
