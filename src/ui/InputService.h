#pragma once
// The one place the game asks its input questions: confirm, cancel, the menu and tab keys, the move
// axes and the functions the player binds per device family (interact, accelerate). Answers come from
// the gamepad, keyboard-and-mouse and touch readers; questions are asked without the instance, which
// only runs the touch vibration. Operands are read left to right and stop at the first true one, and
// since readers switch the active device, that order decides which device a frame marks. Main thread.

#include <functional>
#include <unordered_map>

#include "core/Enums.h"
#include "core/util/SingletonSceneComponent.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Containers.h"
#include "engine/routine/Routine.h"

namespace Zeph {

class InputService final : public Kestrel::SingletonSceneComponent<InputService> {
public:
    using KeMapInput = std::function<bool()>;
    using KeyMapInputDic = std::unordered_map<EKeyMapFunction, KeMapInput>;

    // Filled from the saved key maps; empty until then, when every key-mapped question is false.
    static inline KeyMapInputDic keyMapHandlerInputDownDic;
    static inline KeyMapInputDic keyMapHandlerInputKeepDic;
    static inline KeyMapInputDic keyMapKBInputDownDic;
    static inline KeyMapInputDic keyMapKBInputKeepDic;
    static inline KeyMapInputDic keyMapTouchInputDownDic;
    static inline KeyMapInputDic keyMapTouchInputKeepDic;

    // Binds each function to the pressed and held readers of its button, key or touch button. Bindings
    // outside the enumerations' ranges (and None) are skipped; a function missing from a map keeps the
    // readers it had.
    static void InitKeyMapInput(const Engine::Dictionary<EKeyMapFunction, EKeyMapHandler>& handlerMap,
                                const Engine::Dictionary<EKeyMapFunction, EKeyMapKB>& kbMap,
                                const Engine::Dictionary<EKeyMapFunction, EKeyMapTouch>& touchMap);
    // Interact pressed this frame; false for every other function. Touch alone in mobile mode, else the
    // gamepad, then the keyboard.
    static bool GetKeyMapInputDown(EKeyMapFunction function);
    // Accelerate held, the same way; false for every other function.
    static bool GetKeyMapInputKeep(EKeyMapFunction function);

    // Set adds or replaces the function's reader; get gives an empty reader for an unbound function.
    static void SetHandlerKeyMapInputDown(EKeyMapFunction function, KeMapInput reader);
    static KeMapInput GetHandlerKeyMapInputDown(EKeyMapFunction function);
    static void SetHandlerKeyMapInputKeep(EKeyMapFunction function, KeMapInput reader);
    static KeMapInput GetHandlerKeyMapInputKeep(EKeyMapFunction function);
    static void SetKBKeyMapInputDown(EKeyMapFunction function, KeMapInput reader);
    static KeMapInput GetKBKeyMapInputDown(EKeyMapFunction function);
    static void SetKBKeyMapInputKeep(EKeyMapFunction function, KeMapInput reader);
    static KeMapInput GetKBKeyMapInputKeep(EKeyMapFunction function);
    static void SetTouchKeyMapInputDown(EKeyMapFunction function, KeMapInput reader);
    static KeMapInput GetTouchKeyMapInputDown(EKeyMapFunction function);
    static void SetTouchKeyMapInputKeep(EKeyMapFunction function, KeMapInput reader);
    static KeMapInput GetTouchKeyMapInputKeep(EKeyMapFunction function);

    // The "UI" questions are false while a global tip or the guide is open; the others still answer, for
    // those two panels' own use.
    static bool CheckUIOK();
    static bool CheckHandleKBOK();
    static bool CheckHandleKBMouseOK();
    static bool CheckUICancel();
    static bool CheckHandleKBCancel();
    static bool CheckHandleKBMouseCancel();
    // The menu key.
    static bool CheckOptionDown();
    static bool CheckUIHandleXDown();
    static bool CheckUIHandleYDown();
    // Previous and next tab: the bumpers while the gamepad is active, else T and F.
    static bool CheckUILBTDown();
    static bool CheckUIRBFDown();
    // The alternate action: touch RT in mobile mode, else the right trigger while the gamepad is active,
    // else Left Alt.
    static bool CheckUILTAltDown();

    // The keyboard's axis when it is not 0, else the left stick; in mobile mode the touch joystick's
    // direction, and no vertical movement.
    static float GetMoveH();
    static float GetMoveV();

    // A short buzz, in mobile mode only.
    void Viberate();
    // Rumble on and off while the gamepad is active.
    static void ViberateStart();
    static void ViberateEnd();
    // The first finger in mobile mode ((0, 0) without one), else the mouse.
    static Engine::Vector2 GetScreenClickPosition();

    // In mobile mode a desktop's mouse plays the first finger, so the touch controls answer it.
    void OnFrame() override;

private:
    Engine::Routine Buzz();
};

}  // namespace Zeph
