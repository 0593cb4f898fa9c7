#pragma once
// A character drawn with a canvas text in the language's UI font; its outline fades with it and never
// gets above the alpha its colour had.

#include "engine/scene/Ref.h"
#include "engine/ui/canvas/CanvasText.h"
#include "ui/text/EveryWord.h"

namespace Zeph {

class CanvasWord : public EveryWord {
public:
    static const Engine::ClassInfo& StaticClass();

    // Takes the text, hides it.
    void Init(WordBox* box, bool blur) override;
    Engine::Routine OnCreated(bool isLast) override;
    Engine::Routine OnDie(float fadeTime) override;

    Engine::Ref<Engine::CanvasText> wordText;

protected:
    void SetAlpha(float alpha) override;

private:
    // The outline's alpha when the running fade started.
    void RememberOutlineAlpha();

    float outlineAlpha_ = 0.0f;
};

}  // namespace Zeph
