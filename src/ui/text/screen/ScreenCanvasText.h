#pragma once
// Full-screen narration in one canvas text sized to its content (measured with a hidden label) and
// stacked at the screen cursor; a text shown all at once fades in as a whole over a second.

#include <string>

#include "engine/scene/Ref.h"
#include "ui/text/WordText.h"
#include "ui/text/screen/ScreenTyped.h"

namespace Engine {
class CanvasText;
class UILabel;
}  // namespace Engine

namespace Zeph {

class ScreenCanvasText final : public WordText {
public:
    static constexpr float kFadeInTime = 1.0f;

    // Template fields: WordBase's, and uiText, hideLabel, borderSpan.
    static const Engine::ClassInfo& StaticClass();

    void LoadWords(const std::string& text) override;
    void AddText(const std::string& text) override;
    // Just right of the text, a quarter of its height down when it has several lines.
    Engine::Vector3 GetContinuePos() override;
    // Fades the text out over dieTime (ending a fade-in still under way), then the base wait and callback.
    Engine::Routine OnDie(float dieTime, OnFinish callback) override;
    Engine::Routine AlphaAllText();

    Engine::Ref<Engine::CanvasText> uiText;
    Engine::Ref<Engine::UILabel> hideLabel;
    int borderSpan = 20;

private:
    ScreenTyped typed_;
    Engine::RoutineHandle fadeIn_;
};

}  // namespace Zeph
