#pragma once
// The screen fade with a loading picture on its overlay that fades together with the cover.

#include "engine/render/ScreenFade.h"
#include "engine/render/TransitionImage.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class FadeLoadingScreen final : public Engine::ScreenFade {
public:
    // Makes the overlay, then the hidden picture "bgLoading" on it.
    void OnCreated() override;

    // Nothing once the picture is gone. Shown, it is a centred 16:9 frame as tall as the screen.
    void ShowLoading(bool flag);
    // The picture's alpha follows the amount.
    void SetAmount(float amount) override;

    Engine::Ref<Engine::TransitionImage> _loadingImage;
};

}  // namespace Zeph
