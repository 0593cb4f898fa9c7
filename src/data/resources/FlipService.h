#pragma once
// Covers the whole screen before a scene or save switch, runs the caller's callback once the screen is
// covered, and uncovers it again: a fade, or a wipe along a mask. Manual halves cover or reveal only.
// A service created at start-up; every wait counts scaled game time.

#include <memory>

#include "core/util/Callback.h"
#include "core/util/SingletonSceneComponent.h"
#include "data/resources/FadeLoadingScreen.h"
#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/render/ScreenWipe.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class FlipService final : public Kestrel::SingletonSceneComponent<FlipService> {
public:
    using Callback = Kestrel::Callback<>;
    using TexturePtr = std::shared_ptr<const Engine::Texture>;

    // Adds the two transitions and loads the white texture, then tells the start-up that fades can be used.
    void OnCreated() override;

    // The scene and save switch: a white fade with the loading picture.
    void FadeScreenTexture(Callback callback);
    // A fade to the colour over the white texture.
    void FadeScreenColor(Callback callback, const Engine::Color& color);
    // Covers over durationOut, runs the callback when covered, reveals over durationIn from timeDelay
    // after the call. A negative delay leaves the screen covered.
    void FadeScreen(Callback callback, TexturePtr texture, const Engine::Color& color, float durationIn,
                    float durationOut, float timeDelay);
    void WipeScreen(Callback callback, TexturePtr mask, const Engine::Color& color, float durationIn,
                    float durationOut, float timeDelay);

    // Manual halves. A cover sets IsFlipping until a reveal is started; the reveal leaves the callback
    // of the cover in place without running it.
    void FadeScreenIn(Callback callback, const Engine::Color& color, TexturePtr texture, float duration);
    void FadeScreenOut(const Engine::Color& color, TexturePtr texture, float duration);
    void WipeScreenIn(Callback callback, const Engine::Color& color, TexturePtr mask, float duration);
    void WipeScreenOut(const Engine::Color& color, TexturePtr mask, float duration);

    // From the start of a sequence or a manual cover until its end or a manual reveal; the HUD and the
    // title menu leave the player's input alone meanwhile.
    inline static bool IsFlipping = false;

    Engine::Ref<FadeLoadingScreen> fadeScreen;
    // "Templates/UI/texture/白底.png"; null when missing.
    TexturePtr whiteTexture;
    Engine::Ref<Engine::ScreenWipe> wipeScreen;

private:
    void PartialAwake();
    void Flip(Engine::ScreenTransition* transition, Callback callback, TexturePtr texture,
              const Engine::Color& color, float durationIn, float durationOut, float timeDelay);
    void FlipIn(Engine::ScreenTransition* transition, Callback callback, const Engine::Color& color,
                TexturePtr texture, float duration);
    void FlipOut(Engine::ScreenTransition* transition, const Engine::Color& color, TexturePtr texture,
                 float duration);
    Engine::Routine HandleFlip(Engine::Ref<Engine::ScreenTransition> transition, float timeDelay);
    void PartialHandleFlipEnd();
};

}  // namespace Zeph
