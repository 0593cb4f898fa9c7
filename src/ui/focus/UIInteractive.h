#pragma once
// A focus cell of a panel's focus grid: its column and row, optional explicit neighbours that win over
// the grid, whether it takes the focus when the grid is built, and the delegates the panel hooks to
// its "PickOn", "Trigger" and "EndPickOn" handlers.

#include <cstdint>
#include <vector>

#include "core/Enums.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEventDelegate.h"

namespace Zeph {

// Where a scroll view should place the cell; screens read it.
enum class EScrollMode : int32_t {
    None = 0,
    Top = 1,
    Bottom = 2,
    AutoCenter = 3,
    AutoLeft = 4,
};
inline const Engine::ClassInfo& ReflectEnum(EScrollMode) {
    return GameEnumClass<EScrollMode>("EScrollMode");
}

class UIInteractive : public Engine::Component {
public:
    // Template fields: defaultFocus, id, x, y, left, right, up, down, scrollMode.
    static const Engine::ClassInfo& StaticClass();

    // The focus arrives: pitchOn runs and the cell counts as not yet confirmed.
    void PitchOn();
    void Use();
    void EndPitchOn();
    // Top for the first page, Bottom for the last, AutoCenter between.
    void SetScrollMode(int index, int numPage, int count);

    bool hasUse() const { return hasUse_; }
    bool editable() const { return editable_; }
    void editable(bool value) { editable_ = value; }
    bool usable() const { return usable_; }
    void usable(bool value) { usable_ = value; }

    bool defaultFocus = false;
    uint32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    Engine::Ref<UIInteractive> left;
    Engine::Ref<UIInteractive> right;
    Engine::Ref<UIInteractive> up;
    Engine::Ref<UIInteractive> down;
    std::vector<Engine::UIEventDelegate> pitchOn;
    std::vector<Engine::UIEventDelegate> use;
    std::vector<Engine::UIEventDelegate> endPitchOn;
    EScrollMode scrollMode = EScrollMode::None;

private:
    void Run(const std::vector<Engine::UIEventDelegate>& delegates);

    bool hasUse_ = false;
    bool editable_ = false;
    bool usable_ = true;
};

}  // namespace Zeph
