// The configuration's part in the focus looks: which colours a look may change, a widget's own look, and
// the language side the looks read on labels.

#include <initializer_list>

#include "core/startup/ZephConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "ui/looks/UIFocus.h"
#include "ui/widgets/localization/ZephLabelMono.h"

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

void ZephConfig::AddLabelMono(Engine::SceneObject& object, bool forbiddenScale) {
    for (Engine::UILabel* label : object.GetComponentsInChildren<Engine::UILabel>(true)) {
        Engine::SceneObject& holder = label->GetSceneObject();
        if (holder.GetComponent<ZephLabelMono>()) continue;
        ZephLabelMono& mono = holder.AddComponent<ZephLabelMono>();
        mono.Init(forbiddenScale);
        // An active label took its scaled size when the component came; it takes the one asked for.
        if (mono.textInited) mono.RefreshText();
    }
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
