#pragma once
// The typewriter of a dialogue row: one label beside the speaker's portrait, drawn in the normal label
// colour, with the continue marker just after the last printed character.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/text/WordText.h"

namespace Zeph {

class PortraitText : public WordText {
public:
    // Template fields: WordBase's, and uiLabel.
    static const Engine::ClassInfo& StaticClass();

    // In uiDialogColor.
    void Show(const std::string& text, float startWait) override;
    // Without start wait; false shows the rest at once after the first character.
    void Show(const std::string& text, bool interval);
    void ClearWords() override;
    Engine::Vector3 GetContinuePos() override;
    // Fades the label out over dieTime, then the base wait and callback.
    Engine::Routine OnDie(float dieTime, OnFinish callback) override;
    void AddText(const std::string& text) override;

    Engine::Ref<Engine::UILabel> uiLabel;
    std::string pureText;   // typed so far, key spans closed
    std::string topicText;  // key characters since the last normal one
};

}  // namespace Zeph
