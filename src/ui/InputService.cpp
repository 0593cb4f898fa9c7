/*
 * Turns device readers into the answers the game asks for, along two paths. Bound functions go
 * through six static tables, one for presses and one for holds per device family: InitKeyMapInput
 * fills them by way of ReadersOf and Bind, and the key-mapped questions look them up through
 * AskDevices and Ask. Fixed questions such as confirm, cancel and movement skip the tables and
 * call the readers directly. Mobile mode and the active-device flag in ZephConfig pick the device
 * where a question depends on it. The tables must be filled before bound functions can answer, and
 * rumble that is started has to be ended by a second call.
 */
#include "ui/InputService.h"

#include <optional>

#include "core/startup/ZephConfig.h"
#include "engine/runtime/Runtime.h"
#include "ui/HandleInput.h"
#include "ui/KBMouseInput.h"
#include "ui/TouchInput.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

using Dic = InputService::KeyMapInputDic;

// Used for both motors, in the short buzz and in the continuous rumble alike.
constexpr float kRumble = 0.5f;
constexpr float kBuzzSeconds = 0.15f;

// The two questions about one button: down for the frame it is pressed, keep for as long as it is
// held. Bind stores them together, so both tables stay in step.
struct Readers {
    bool (*down)();
    bool (*keep)();
};

// A button becomes bindable by getting a case here. None, or a number from a saved map that
// matches no case, falls through to nullopt, which Bind skips.
std::optional<Readers> ReadersOf(EKeyMapHandler button) {
    switch (button) {
        case EKeyMapHandler::X:
            return Readers{&HandleInput::GetXDown, &HandleInput::GetX};
        case EKeyMapHandler::Y:
            return Readers{&HandleInput::GetYDown, &HandleInput::GetY};
        case EKeyMapHandler::A:
            return Readers{&HandleInput::GetADown, &HandleInput::GetA};
        case EKeyMapHandler::B:
            return Readers{&HandleInput::GetBDown, &HandleInput::GetB};
        case EKeyMapHandler::LB:
            return Readers{&HandleInput::GetLBDown, &HandleInput::GetLB};
        case EKeyMapHandler::RB:
            return Readers{&HandleInput::GetRBDown, &HandleInput::GetRB};
        case EKeyMapHandler::None:
            break;
    }
    return std::nullopt;
}

// The mouse buttons are bound like keys. A key without a case cannot be bound, even if
// KBMouseInput has readers for it.
std::optional<Readers> ReadersOf(EKeyMapKB key) {
    switch (key) {
        case EKeyMapKB::左键:
            return Readers{&KBMouseInput::GetMouseLeftDown, &KBMouseInput::GetMouseLeft};
        case EKeyMapKB::右键:
            return Readers{&KBMouseInput::GetMouseRightDown, &KBMouseInput::GetMouseRight};
        case EKeyMapKB::E:
            return Readers{&KBMouseInput::GetEDown, &KBMouseInput::GetE};
        case EKeyMapKB::shift:
            return Readers{&KBMouseInput::GetLeftShiftDown, &KBMouseInput::GetLeftShift};
        case EKeyMapKB::F:
            return Readers{&KBMouseInput::GetFDown, &KBMouseInput::GetF};
        case EKeyMapKB::Q:
            return Readers{&KBMouseInput::GetQDown, &KBMouseInput::GetQ};
        case EKeyMapKB::R:
            return Readers{&KBMouseInput::GetRDown, &KBMouseInput::GetR};
        case EKeyMapKB::W:
            return Readers{&KBMouseInput::GetWDown, &KBMouseInput::GetW};
        case EKeyMapKB::S:
            return Readers{&KBMouseInput::GetSDown, &KBMouseInput::GetS};
        case EKeyMapKB::None:
            break;
    }
    return std::nullopt;
}

// Of the touch buttons, A and B alone can be bound; X, Y and the others are read by direct calls
// to TouchInput.
std::optional<Readers> ReadersOf(EKeyMapTouch button) {
    switch (button) {
        case EKeyMapTouch::A:
            return Readers{&TouchInput::GetADown, &TouchInput::GetA};
        case EKeyMapTouch::B:
            return Readers{&TouchInput::GetBDown, &TouchInput::GetB};
        case EKeyMapTouch::None:
            break;
    }
    return std::nullopt;
}

// One template serves the three device families; the type of the binding selects the matching
// ReadersOf overload.
template <class Binding>
void Bind(const Engine::Dictionary<EKeyMapFunction, Binding>& map, Dic& down, Dic& keep) {
    map.ForEach([&](EKeyMapFunction function, Binding binding) {
        const std::optional<Readers> readers = ReadersOf(binding);
        // This leaves the lambda for the current entry alone, so the remaining bindings are still
        // processed and the skipped function keeps its old readers.
        if (!readers) return;
        down[function] = readers->down;
        keep[function] = readers->keep;
    });
}

bool Ask(const Dic& table, EKeyMapFunction function) {
    const auto it = table.find(function);
    // The middle test matters because the setters can store an empty reader, and calling an empty
    // std::function throws. A missing or empty entry therefore counts as not pressed.
    return it != table.end() && it->second && it->second();
}

bool AskDevices(EKeyMapFunction function, const Dic& touch, const Dic& handler, const Dic& kb) {
    if (ZephConfig::MobileMode()) return Ask(touch, function);
    // If the gamepad answers true, the keyboard reader is not run and cannot take the active
    // device back in the same call.
    return Ask(handler, function) || Ask(kb, function);
}

InputService::KeMapInput Entry(const Dic& table, EKeyMapFunction function) {
    const auto it = table.find(function);
    // Uses find rather than operator[], so asking about an unbound function does not add an entry
    // to the table.
    return it == table.end() ? InputService::KeMapInput() : it->second;
}

}  // namespace

void InputService::InitKeyMapInput(const Engine::Dictionary<EKeyMapFunction, EKeyMapHandler>& handlerMap,
                                   const Engine::Dictionary<EKeyMapFunction, EKeyMapKB>& kbMap,
                                   const Engine::Dictionary<EKeyMapFunction, EKeyMapTouch>& touchMap) {
    // Nothing is cleared first. Calling this again after a change of bindings replaces the readers
    // of the functions in the maps, including any put there by the setters below.
    Bind(handlerMap, keyMapHandlerInputDownDic, keyMapHandlerInputKeepDic);
    Bind(kbMap, keyMapKBInputDownDic, keyMapKBInputKeepDic);
    Bind(touchMap, keyMapTouchInputDownDic, keyMapTouchInputKeepDic);
}

bool InputService::GetKeyMapInputDown(EKeyMapFunction function) {
    // The function is compared first, so for any other one no reader runs and the active device
    // stays unchanged. A new press-type function has to be added here as well as in the maps.
    return function == EKeyMapFunction::交互 &&
           AskDevices(function, keyMapTouchInputDownDic, keyMapHandlerInputDownDic, keyMapKBInputDownDic);
}

bool InputService::GetKeyMapInputKeep(EKeyMapFunction function) {
    // Held readers do not switch the active device, unlike the pressed ones used above.
    return function == EKeyMapFunction::加速 &&
           AskDevices(function, keyMapTouchInputKeepDic, keyMapHandlerInputKeepDic, keyMapKBInputKeepDic);
}

// The setters touch one table each. To rebind a function completely, the Down and Keep readers of
// the device must both be set.
void InputService::SetHandlerKeyMapInputDown(EKeyMapFunction function, KeMapInput reader) {
    keyMapHandlerInputDownDic[function] = std::move(reader);
}
InputService::KeMapInput InputService::GetHandlerKeyMapInputDown(EKeyMapFunction function) {
    return Entry(keyMapHandlerInputDownDic, function);
}
void InputService::SetHandlerKeyMapInputKeep(EKeyMapFunction function, KeMapInput reader) {
    keyMapHandlerInputKeepDic[function] = std::move(reader);
}
InputService::KeMapInput InputService::GetHandlerKeyMapInputKeep(EKeyMapFunction function) {
    return Entry(keyMapHandlerInputKeepDic, function);
}
void InputService::SetKBKeyMapInputDown(EKeyMapFunction function, KeMapInput reader) {
    keyMapKBInputDownDic[function] = std::move(reader);
}
InputService::KeMapInput InputService::GetKBKeyMapInputDown(EKeyMapFunction function) {
    return Entry(keyMapKBInputDownDic, function);
}
void InputService::SetKBKeyMapInputKeep(EKeyMapFunction function, KeMapInput reader) {
    keyMapKBInputKeepDic[function] = std::move(reader);
}
InputService::KeMapInput InputService::GetKBKeyMapInputKeep(EKeyMapFunction function) {
    return Entry(keyMapKBInputKeepDic, function);
}
void InputService::SetTouchKeyMapInputDown(EKeyMapFunction function, KeMapInput reader) {
    keyMapTouchInputDownDic[function] = std::move(reader);
}
InputService::KeMapInput InputService::GetTouchKeyMapInputDown(EKeyMapFunction function) {
    return Entry(keyMapTouchInputDownDic, function);
}
void InputService::SetTouchKeyMapInputKeep(EKeyMapFunction function, KeMapInput reader) {
    keyMapTouchInputKeepDic[function] = std::move(reader);
}
InputService::KeMapInput InputService::GetTouchKeyMapInputKeep(EKeyMapFunction function) {
    return Entry(keyMapTouchInputKeepDic, function);
}

bool InputService::CheckUIOK() {
    // The panel test stands first on purpose: while a panel is open, the readers are not run, so
    // this question neither answers the press nor switches the active device.
    return !UIService::IsGlobalOpen() && CheckHandleKBOK();
}

bool InputService::CheckHandleKBOK() {
    return KBMouseInput::GetSpaceDown() || KBMouseInput::GetReturnDown() || HandleInput::GetOkDown();
}

bool InputService::CheckHandleKBMouseOK() {
    // The click is added here and not in CheckHandleKBOK, so CheckUIOK does not take a left click
    // as confirmation, whereas CheckUICancel does accept a right click.
    return CheckHandleKBOK() || KBMouseInput::GetMouseLeftDown();
}

bool InputService::CheckUICancel() {
    return !UIService::IsGlobalOpen() && CheckHandleKBMouseCancel();
}

bool InputService::CheckHandleKBCancel() {
    return KBMouseInput::GetEscDown() || HandleInput::GetCancelDown();
}

bool InputService::CheckHandleKBMouseCancel() {
    return CheckHandleKBCancel() || KBMouseInput::GetMouseRightDown();
}

bool InputService::CheckOptionDown() {
    // Escape is also a cancel key, so one press makes this and CheckHandleKBCancel true in the
    // same frame. A caller that uses both has to decide which goes first.
    return KBMouseInput::GetEscDown() || HandleInput::GetStartDown();
}

bool InputService::CheckUIHandleXDown() {
    return !UIService::IsGlobalOpen() && HandleInput::GetXDown();
}

bool InputService::CheckUIHandleYDown() {
    return !UIService::IsGlobalOpen() && HandleInput::GetYDown();
}

bool InputService::CheckUILBTDown() {
    if (UIService::IsGlobalOpen()) return false;
    // Just the active device is asked, so a bumper press does nothing here until some other reader
    // has marked the gamepad active.
    return ZephConfig::handlerActive ? HandleInput::GetLBDown() : KBMouseInput::GetTDown();
}

bool InputService::CheckUIRBFDown() {
    if (UIService::IsGlobalOpen()) return false;
    return ZephConfig::handlerActive ? HandleInput::GetRBDown() : KBMouseInput::GetFDown();
}

bool InputService::CheckUILTAltDown() {
    if (UIService::IsGlobalOpen()) return false;
    // Mobile mode is tested before the active-device flag, so a gamepad last marked active does
    // not hide the touch button.
    if (ZephConfig::MobileMode()) return TouchInput::GetRTDown();
    return ZephConfig::handlerActive ? HandleInput::GetRTDown() : KBMouseInput::GetLeftAltDown();
}

float InputService::GetMoveH() {
    if (ZephConfig::MobileMode()) return TouchInput::GetJoystickH();
    const float keys = KBMouseInput::GetDirectionH();
    // The sources are not added: with A held and the stick at 0.7 the result is -1, and the stick
    // is not read at all. With no key held the stick's 0.7 is returned.
    return keys != 0 ? keys : HandleInput::GetLeftStickH();
}

float InputService::GetMoveV() {
    if (ZephConfig::MobileMode()) return 0.0f;
    const float keys = KBMouseInput::GetDirectionV();
    return keys != 0 ? keys : HandleInput::GetLeftStickV();
}

void InputService::Viberate() {
    // Needs the instance because the buzz runs as a routine over several frames.
    if (ZephConfig::MobileMode()) StartRoutine(Buzz());
}

Engine::Routine InputService::Buzz() {
    HandleInput::Viberate(kRumble, kRumble);
    // The routine is suspended here while the motors run, and the call after it stops them;
    // without that call the rumble would go on, since it has no time limit of its own.
    co_await Engine::WaitForSeconds{kBuzzSeconds};
    HandleInput::Viberate(0.0f, 0.0f);
}

void InputService::ViberateStart() {
    if (ZephConfig::handlerActive) HandleInput::Viberate(kRumble, kRumble);
}

void InputService::ViberateEnd() {
    if (ZephConfig::handlerActive) HandleInput::Viberate(0.0f, 0.0f);
}

void InputService::OnFrame() {
    // Set again each frame, so a change of mobile mode takes effect without anyone having to
    // report it.
    Engine::Runtime::Get().GetInput().SetMouseAsTouch(ZephConfig::MobileMode());
}

Engine::Vector2 InputService::GetScreenClickPosition() {
    const Engine::Input& input = Engine::Runtime::Get().GetInput();
    if (!ZephConfig::MobileMode()) return input.MousePosition();
    // The count is checked first, as there is no touch 0 to read when no finger is down.
    return input.TouchCount() > 0 ? input.GetTouch(0).position : Engine::Vector2::Zero();
}

}  // namespace Zeph
