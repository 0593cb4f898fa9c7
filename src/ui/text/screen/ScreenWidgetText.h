#pragma once
// Full-screen narration in one widget label sized to its content (measured with a hidden label) at the
// object's own place: a line too wide for the screen wraps, and the text moves away from the screen's
// middle by half a line (a whole one more when it wraps) so that it grows towards the nearer edge.

#include <string>

#include "engine/scene/Ref.h"
#include "ui/text/WordText.h"
#include "ui/text/screen/ScreenTyped.h"

namespace Engine {
class UILabel;
}

namespace Zeph {

class ScreenWidgetText final : public WordText {
public:
    // Template fields: WordBase's, and uiText, hideLabel, borderSpan.
    static const Engine::ClassInfo& StaticClass();

    void LoadWords(const std::string& text) override;
    void AddText(const std::string& text) override;
    // Fades the text out over dieTime, then the base wait and callback.
    Engine::Routine OnDie(float dieTime, OnFinish callback) override;

    Engine::Ref<Engine::UILabel> uiText;
    Engine::Ref<Engine::UILabel> hideLabel;
    int borderSpan = 20;

private:
    ScreenTyped typed_;
};

}  // namespace Zeph
