#pragma once
// A picture sequence played on the texture widget of its object at a fixed frame rate, on unscaled time
// so that it keeps running while game time is paused. It loops, ping-pongs between its ends or stops
// after one pass, and can be stepped to a frame by hand. Frames the template names but the package lacks
// are dropped when it is created: it plays the frames it has.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITexture.h"

namespace Zeph {

class TextureArrayAnimation final : public Engine::Component {
public:
    static constexpr int32_t kDefaultFrameRate = 24;

    // Template fields: every field below but texture and the running counters.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    // Restarts from frame 0, playing.
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Play() { isPlay = true; }
    void Pause() { isPlay = false; }
    void PlayBack() {
        index = 0;
        isPlay = true;
    }
    // Seconds of one pass.
    float PlayTime() const;
    // Shows the frame at once, clamped to the frames there are; nothing before the widget is known.
    void SetIndex(int32_t newIndex);

    std::vector<std::shared_ptr<Engine::Texture>> textureArr;
    float delay = 0;  // seconds before the first frame; negative holds the animation for good
    int32_t frameRate = kDefaultFrameRate;
    Engine::Ref<Engine::UITexture> texture;
    float timeCount = 0;
    float timeInterval = 1.0f / kDefaultFrameRate;
    int32_t index = 0;  // the next frame to show
    bool pingPang = false;
    bool GoodOrPoor = true;  // forwards
    bool Loop = false;
    bool isPlay = true;
    bool clearOnStop = false;
    float startTime = 0;

private:
    int32_t Count() const { return static_cast<int32_t>(textureArr.size()); }
    // Shows the frame when there is one at that place: a ping-pong of a single frame steps past it.
    void Show(int32_t frame) const;
};

}  // namespace Zeph
