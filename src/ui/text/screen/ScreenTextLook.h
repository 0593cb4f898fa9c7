#pragma once
// The effect every screen text draws its characters with, taken from its box's effect fields. A shadow
// is only a faint hint on the dark screen: its colour always has alpha 0.05, which is stored back into
// the box so that every character of the text agrees.

namespace Engine {
class CanvasOutline;
class UILabel;
}  // namespace Engine

namespace Zeph {

class WordBase;

namespace ScreenTextLook {

inline constexpr float kShadowAlpha = 0.05f;

// The circle outline: off without an effect, else at the effect size in the effect colour.
void ApplyOutline(Engine::CanvasOutline* outline, WordBase& box);
// The label's own effect style, size and colour.
void ApplyLabelEffect(Engine::UILabel& label, WordBase& box);

}  // namespace ScreenTextLook
}  // namespace Zeph
