#pragma once
// A character drawn with a label in the current language's font; a character flagged blurred shows the
// "Blur" object beside it.

#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/text/EveryWord.h"

namespace Zeph {

class WidgetWord : public EveryWord {
public:
    static const Engine::ClassInfo& StaticClass();

    // Takes the label, hides it.
    void Init(WordBox* box, bool blur) override;
    Engine::Routine OnCreated(bool isLast) override;
    Engine::Routine OnDie(float fadeTime) override;

    Engine::Ref<Engine::UILabel> wordLabel;

protected:
    void SetAlpha(float alpha) override;
};

}  // namespace Zeph
