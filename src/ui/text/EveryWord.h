#pragma once
// The component on one character object of a WordBox: fades the character in when the box reaches it
// and out when the box dies. The base shows and hides nothing.

#include "engine/reflect/ClassInfo.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class WordBox;

class EveryWord : public Engine::Component {
public:
    // Template fields: animaTime.
    static const Engine::ClassInfo& StaticClass();

    using Engine::Component::OnCreated;

    virtual void Init(WordBox* box, bool blur);
    // Fades in; the last character then finishes its box.
    virtual Engine::Routine OnCreated(bool isLast);
    virtual Engine::Routine OnDie(float fadeTime);
    // Shows the character at once: a running fade completes on its next step.
    void SkipAnimation() { animaTime = 0.0f; }

    float animaTime = 0.2f;
    Engine::Ref<WordBox> wordBox;
    bool isBlur = false;

protected:
    // How a renderer shows its character at an alpha of the fade.
    virtual void SetAlpha(float /*alpha*/) {}
    // Alpha from 0 to 1 over animaTime, which is read at every step so that a skip completes the fade.
    // Both fades end early when the word is destroyed; callers check that before going on. The fades
    // call SetAlpha rather than take a callback: our compiler destroys the captures of a lambda written
    // inside a co_await expression twice.
    Engine::Routine FadeIn();
    // Alpha from 1 to 0 over `seconds`, whatever it was before.
    Engine::Routine FadeOut(float seconds);
};

}  // namespace Zeph
