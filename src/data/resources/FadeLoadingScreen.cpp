/*
 * Lays a loading picture over the screen fade and keeps its alpha equal to the fade's amount.
 * OnCreated builds the picture hidden, ShowLoading switches it, and SetAmount carries the amount
 * over whether it is shown or not.
 */
#include "data/resources/FadeLoadingScreen.h"

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/resources/TextureService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Zeph {

void FadeLoadingScreen::OnCreated() {
    // The base has to go first: the picture is parented to its overlay.
    ScreenFade::OnCreated();
    Engine::SceneObject& picture =
        GetSceneObject().GetWorld().CreateObject("bgLoading", &Overlay()->GetTransform());
    Engine::TransitionImage& image = picture.AddComponent<Engine::TransitionImage>();
    image.texture = TextureService::Instance().LoadTextureRelative("bg_loading.png");
    _loadingImage = &image;
    ShowLoading(false);
}

void FadeLoadingScreen::ShowLoading(bool flag) {
    Engine::TransitionImage* image = _loadingImage.Get();
    if (!image) return;
    image->SetEnabled(flag);
    if (!flag) return;
    // Measured at each showing, so a changed screen size is picked up; 1080 high at 16:9 is 1920
    // wide.
    const float height = ZephHelper::GetScreenSize().y;
    image->size = {height * ZephConfig::screenRatioStandard, height};
}

void FadeLoadingScreen::SetAmount(float amount) {
    ScreenFade::SetAmount(amount);
    if (Engine::TransitionImage* image = _loadingImage.Get()) image->color.a = Amount();
}

}  // namespace Zeph
