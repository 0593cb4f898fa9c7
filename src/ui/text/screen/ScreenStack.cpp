/*
 * Gives each narration text its place and advances the shared cursor for the next one.
 */
#include "ui/text/screen/ScreenStack.h"

#include "core/startup/ZephConfig.h"
#include "ui/text/WordBase.h"

namespace Zeph::ScreenStack {

namespace {

constexpr float kFollowGap = -20;
constexpr float kLineStep = -80;
constexpr float kLinesStep = -100;

}  // namespace

Engine::Vector3 Place(const WordBase& box, std::string_view text) {
    Engine::Vector3& cursor = ZephConfig::uiTextPos;
    float shift = kFollowGap;
    if (cursor == Engine::Vector3::Zero()) {
        cursor = {box.boxOffset.x, box.boxOffset.y, 0};
        shift = 0;
    }
    // Copied before the cursor moves. From an offset y of 500, a two-line text stands at 500, a
    // one-line text at 400 and another two-line text at 300, leaving the cursor at 200.
    Engine::Vector3 placed = cursor;
    if (box.wordArrange != ELabelArrange::横排) return placed;
    if (text.find('\n') != std::string_view::npos) {
        cursor.y += shift + kLinesStep;
        placed.y += shift;
    } else {
        cursor.y += kLineStep;
    }
    return placed;
}

}  // namespace Zeph::ScreenStack
