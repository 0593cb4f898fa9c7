/*
 * Steps a texture widget through a list of pictures. OnCreated drops the empty entries, OnEnabled
 * resets the position and the frame interval, OnFirstFrame finds the widget, and OnFrame advances
 * from then on. The position in index is shared with SetIndex and PlayBack, so a manual step also
 * moves the place where playback goes on.
 */
#include "ui/widgets/animation/TextureArrayAnimation.h"

#include <algorithm>
#include <string>

#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Zeph {

const Engine::ClassInfo& TextureArrayAnimation::StaticClass() {
    static const auto info = Engine::ComponentClass<TextureArrayAnimation>("Zeph.TextureArrayAnimation")
                                 .Field<&TextureArrayAnimation::textureArr>("textureArr")
                                 .Field<&TextureArrayAnimation::delay>("delay")
                                 .Field<&TextureArrayAnimation::frameRate>("frameRate")
                                 .Field<&TextureArrayAnimation::pingPang>("pingPang")
                                 .Field<&TextureArrayAnimation::GoodOrPoor>("GoodOrPoor")
                                 .Field<&TextureArrayAnimation::Loop>("Loop")
                                 .Field<&TextureArrayAnimation::isPlay>("isPlay")
                                 .Field<&TextureArrayAnimation::clearOnStop>("clearOnStop")
                                 .Build();
    return *info;
}

void TextureArrayAnimation::OnCreated() {
    const auto missing = std::erase(textureArr, nullptr);
    if (missing > 0)
        LogOutService::Instance().LogInfo("TextureArrayAnimation: " + GetSceneObject().Name() + " skips " +
                                              std::to_string(missing) + " missing frames",
                                          Engine::LogType::Warning);
}

void TextureArrayAnimation::OnEnabled() {
    index = 0;
    isPlay = true;
    startTime = static_cast<float>(Engine::Time::UnscaledTime());
    // The interval is computed here only, so a frameRate changed while playing takes effect at the
    // next enabling.
    timeInterval = 1.0f / static_cast<float>(frameRate);
}

void TextureArrayAnimation::OnFirstFrame() {
    texture = GetSceneObject().GetComponent<Engine::UITexture>();
    if (texture && !textureArr.empty()) Show(index);
}

float TextureArrayAnimation::PlayTime() const {
    // One pass in one direction: 48 frames at 24 per second last 2 seconds.
    return static_cast<float>(Count()) / static_cast<float>(frameRate);
}

void TextureArrayAnimation::SetIndex(int32_t newIndex) {
    if (!texture || textureArr.empty()) return;
    index = std::clamp(newIndex, 0, Count() - 1);
    Show(index);
}

void TextureArrayAnimation::Show(int32_t frame) const {
    if (frame < 0 || frame >= Count()) return;
    if (Engine::UITexture* widget = texture.Get())
        widget->SetTexture(std::shared_ptr<const Engine::Texture>(textureArr[static_cast<size_t>(frame)]));
}

void TextureArrayAnimation::OnFrame() {
    Engine::UITexture* widget = texture.Get();
    if (!widget) return;
    if (pingPang) {
        // The direction turns before the end frame is shown, so an end is not repeated: three
        // frames run 0, 1, 2, 1, 0, 1.
        if (index >= Count() - 1) GoodOrPoor = false;
        if (index <= 0) GoodOrPoor = true;
    } else if (index >= Count()) {
        // Done for a stopping animation too, so a later Play starts again from the first frame.
        index = 0;
        if (!Loop) {
            isPlay = false;
            if (clearOnStop) widget->SetTexture(std::shared_ptr<const Engine::Texture>());
            return;
        }
    }
    // Counts during a pause as well, so after a pause longer than the interval Play shows the next
    // frame at once.
    timeCount += Engine::Time::UnscaledDeltaTime();
    if (delay > 0) {
        // The delay is used up by being set to zero, so enabling the object again does not wait a
        // second time. The first frame still waits one interval after it.
        if (timeCount >= delay) timeCount = delay = 0;
        return;
    }
    if (delay < 0 || !isPlay || timeCount < timeInterval) return;
    Show(index);
    index += GoodOrPoor ? 1 : -1;
    // The surplus is dropped and at most one frame is shown per call, so slow frames stretch the
    // sequence instead of skipping pictures.
    timeCount = 0;
}

}  // namespace Zeph
