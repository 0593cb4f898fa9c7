#pragma once
// A speech bubble over a character's head in the map scene, on a pooled object drawn on a canvas in the
// world. It shows one dialogue row for 3 s in the size child that fits the line's length ("1", "5",
// "10", "20" or "50"), mirrors itself and drops lower so that it stays on camera, announces and colours
// the row's topics, hides, and then hands the conversation on to the next row while the player is still
// close to the speaker. While a chain runs, its NPC task is marked as busy on the tracker; every way a
// chain ends (-1, the player walked off, no next row, a row with no text) releases it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/canvas/CanvasText.h"

namespace Zeph {

class DialogTable;
class RoleCharacter;

class BubbleDialog final : public Engine::Component {
public:
    static constexpr float kRowTime = 3;
    static constexpr float kTextTime = 2;
    static constexpr float kHideTime = 0.5f;
    static constexpr int32_t kStatusShow = 1;
    static constexpr int32_t kStatusHide = 2;
    // Where the bubble goes on the character when the space above the head is off camera.
    static constexpr Engine::Vector3 kLowPos{0, -1.5f, 0};

    // Template fields: defaultScale.
    static const Engine::ClassInfo& StaticClass();

    void Init(RoleCharacter& speaker);
    // The road the game takes: the row for 3 s, then the chain.
    void Show(std::shared_ptr<const DialogTable> row, int32_t taskId);
    void Show(const std::string& text);
    // Picks the size child by the length in characters and fills it.
    void SetInfo(const std::string& text, size_t length);
    void PartialSetInfo();

    // The line of a row as the bubble prints it, topic marks in the key colour without their braces, and
    // its length in characters with the braces left out.
    static std::string BubbleText(std::string_view text, size_t& length);
    // The size child for a length: "1", "5", "10", "20" or "50".
    static const char* SizeChild(size_t length);

    Engine::Vector3 defaultPos;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::CanvasText> text;
    float defaultScale = 0.01f;
    Engine::Ref<RoleCharacter> roleCharacter;

private:
    Engine::Routine IEShow(std::shared_ptr<const DialogTable> row, int32_t taskId, float displayTime);
    Engine::Routine IEShow(std::string line, float displayTime);
    // Follows on with the row after this one, or releases the task.
    void Chain(const DialogTable& row, int32_t taskId);
    static void Release(int32_t taskId);
};

}  // namespace Zeph
