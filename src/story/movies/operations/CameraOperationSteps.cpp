// The kinds of the camera steps.

#include <memory>
#include <string>

#include "data/resources/FlipService.h"
#include "data/resources/TextureService.h"
#include "story/GameFacade.h"
#include "story/movies/operations/CameraOperation.h"
#include "ui/UIService.h"
#include "world/SceneCameraMgr.h"

namespace Zeph {

namespace {

// Seconds for both transitions, Fade and Wipe, in either direction; the step's MoveTime plays no
// part in them.
constexpr float kFlipDuration = 0.5f;
constexpr const char* kPlainFlip = "无";

Engine::Vector3 Vector(const SVector3& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

// Without moveX the whole MovePosition is the target; with it only posX counts and MovePosition is
// ignored.
void CameraOperation::MoveByTarget() const {
    SceneCameraMgr* camera = GameFacade::GetCameraMgr();
    if (!camera) return;
    if (!moveX) {
        camera->MoveByTarget(Vector(MovePosition));
        return;
    }
    // The camera root supplies the two axes that must stay: with posX 4 and the root at (1, 2,
    // -10) the target is (4, 2, -10). Without a root transform the target falls back to (4, 0, 0).
    const Engine::Vector3 at =
        camera->rootCamTrans ? camera->rootCamTrans->Position() : Engine::Vector3::Zero();
    camera->MoveByTarget({posX, at.y, at.z});
}

void CameraOperation::MoveBySpeed() const {
    if (SceneCameraMgr* camera = GameFacade::GetCameraMgr())
        camera->MoveBySpeed(Vector(MovePosition), MoveTime);
}

void CameraOperation::MoveByDistance() const {
    if (SceneCameraMgr* camera = GameFacade::GetCameraMgr())
        camera->MoveByDistance(Vector(MovePosition), MoveTime);
}

// ignoreSetPos is handed over inverted, since SetBind's flag asks for the move that the step's
// flag suppresses. A value of onOff that is neither on nor off changes nothing.
void CameraOperation::Bind() const {
    SceneCameraMgr* camera = GameFacade::GetCameraMgr();
    if (!camera) return;
    if (onOff == EOnOff::开启)
        camera->SetBind(characterId, !ignoreSetPos);
    else if (onOff == EOnOff::关闭)
        camera->SetUnBind();
}

// screenType chooses the service: FadeScreen needs only the mask and goes to the UI, while Flip
// reads texture, colour and flipType and goes to FlipService.
void CameraOperation::Fade() const {
    if (screenType == EScreenType::FadeScreen) {
        UIService::Instance().ShowFade(screenMask);
        return;
    }
    if (screenType != EScreenType::Flip) return;
    FlipService& flip = FlipService::Instance();
    const std::string textureName = flipTextureName.value_or("");
    FlipService::TexturePtr texture =
        textureName == kPlainFlip ? flip.whiteTexture
                                  : TextureService::Instance().LoadTextureRelative("Flip/" + textureName);
    // A step without a colour object gets black with zero alpha.
    const Engine::Color color = fadeColor ? fadeColor->ParseColor() : Engine::Color{0, 0, 0, 0};
    const bool cover = screenMask == EScreenMask::淡入;
    // Masks other than fade-in and fade-out end here, so below this line a false cover can only
    // mean revealing the screen.
    if (!cover && screenMask != EScreenMask::淡出) return;
    if (flipType == EFlipType::Fade) {
        if (cover)
            flip.FadeScreenIn({}, color, texture, kFlipDuration);
        else
            flip.FadeScreenOut(color, texture, kFlipDuration);
    } else if (flipType == EFlipType::Wipe) {
        if (cover)
            flip.WipeScreenIn({}, color, texture, kFlipDuration);
        else
            flip.WipeScreenOut(color, texture, kFlipDuration);
    }
}

// Opening hands over a full copy, as the effect needs the step's settings; closing needs only the
// kind of effect.
void CameraOperation::Effect() const {
    SceneCameraMgr* camera = GameFacade::GetCameraMgr();
    if (!camera) return;
    if (onOff == EOnOff::开启) {
        // The camera keeps the operation while the effect is open; the step itself belongs to its movie.
        if (auto kept = std::dynamic_pointer_cast<CameraOperation>(DepthClone())) camera->OpenEffect(kept);
    } else if (onOff == EOnOff::关闭) {
        camera->CloseEffect(cameraEffect);
    }
}

}  // namespace Zeph
