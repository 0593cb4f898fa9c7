#pragma once
// A panel's key-hint bar: one row of hints per device kind, children "手柄" (gamepad), "键鼠" (keyboard
// and mouse) and "触控" (touch), of which the one of the device in use shows. A hint is a key sprite
// with further key sprites and labels under it; the row is laid out left to right one frame after it
// shows (its labels have been measured by then) and ends at, or is centred on, the bar.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Enums.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
class UISprite;
}  // namespace Engine

namespace Zeph {

enum class ETipSort : int32_t {
    Right = 0,
    Center = 1,
    Forbidden = 2,
};
inline const Engine::ClassInfo& ReflectEnum(ETipSort) { return GameEnumClass<ETipSort>("ETipSort"); }

class AdapterTip final : public Engine::Component {
public:
    static constexpr std::string_view kGamepadRow = "手柄";
    static constexpr std::string_view kKeyboardRow = "键鼠";
    static constexpr std::string_view kTouchRow = "触控";
    static constexpr std::string_view kReturnHint = "返回";
    static constexpr std::string_view kTipBgTemplate = "Templates/UI/UITipBg.template";
    static constexpr float kHintGap = 30;

    // Template fields: tipSort, notDefaultUITip, forbiddenScale, forbiddenFontSizeScalePlus, hasBg.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    void Init(const std::string& uiName, int iconSize, int fontSize);
    // Shows the row of the device in use and lays it out on the next frame.
    void Refresh();
    float GetFontSizeScalePlus() const;
    // The key icon from the device's atlas, the designed confirm letter under the player's confirm style,
    // and the tip colour and key size where the bar sets them.
    void SetIcon(Engine::UISprite& sprite);
    // Lays the shown row out; Refresh runs it one frame late.
    void Setting();

    ETipSort tipSort = ETipSort::Right;
    Engine::Ref<Engine::SceneObject> tipGo;
    Engine::Ref<Engine::Transform> returnGo;
    bool notDefaultUITip = false;
    bool forbiddenScale = false;
    bool inited = false;
    Engine::Vector2 anchorOffset{-15, 30};
    std::string uiName;
    int32_t iconSize = 0;
    bool forbiddenFontSizeScalePlus = false;
    bool setSizeAndColor = false;
    bool setPos = false;
    bool hasBg = false;

private:
    // Lays out one hint and returns how wide it is.
    float SettingHint(Engine::SceneObject& hint, Engine::UISprite& icon);
    // The row's background, as wide as its hints.
    void PartialSetPos(float width);
    void AnchorAt();

    int handlerToken_ = 0;
    Engine::RoutineHandle layout_;
};

}  // namespace Zeph
