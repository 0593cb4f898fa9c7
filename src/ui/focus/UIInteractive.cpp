/*
 * Registers the focus cell's template fields and runs its delegate lists as the focus arrives, is
 * confirmed and leaves. Each list gets the cell's scene object, and one flag shared by arrival and
 * confirmation tells whether the cell was used since it was last focused.
 */
#include "ui/focus/UIInteractive.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& UIInteractive::StaticClass() {
    static const auto info = Engine::ComponentClass<UIInteractive>("Zeph.UIInteractive")
                                 .Field<&UIInteractive::defaultFocus>("defaultFocus")
                                 .Field<&UIInteractive::id>("id")
                                 .Field<&UIInteractive::x>("x")
                                 .Field<&UIInteractive::y>("y")
                                 .Field<&UIInteractive::left>("left")
                                 .Field<&UIInteractive::right>("right")
                                 .Field<&UIInteractive::up>("up")
                                 .Field<&UIInteractive::down>("down")
                                 .Field<&UIInteractive::scrollMode>("scrollMode")
                                 .Build();
    return *info;
}

void UIInteractive::Run(const std::vector<Engine::UIEventDelegate>& delegates) {
    Engine::UIEventDelegate::InvokeAll(delegates, GetSceneObject());
}

void UIInteractive::PitchOn() {
    Run(pitchOn);
    hasUse_ = false;
}

void UIInteractive::Use() {
    Run(use);
    // Set after the delegates, so a handler that asks hasUse() on the first confirm still reads
    // false.
    hasUse_ = true;
}

void UIInteractive::EndPitchOn() {
    Run(endPitchOn);
}

// Top is tested first, so it wins in short lists. With numPage 4 and count 20, indexes 0 to 4 give
// Top, 5 to 15 AutoCenter and 16 to 19 Bottom.
void UIInteractive::SetScrollMode(int index, int numPage, int count) {
    if (index <= numPage)
        scrollMode = EScrollMode::Top;
    else if (index < count - numPage)
        scrollMode = EScrollMode::AutoCenter;
    else
        scrollMode = EScrollMode::Bottom;
}

}  // namespace Zeph
