#pragma once
// The indicator of a hold-to-operate action: a ring that fills while the player holds a key. It comes
// from the scene-object pool (GoCacheService::OperationProgress) and goes back by being hidden. Its bar
// and description are found but never shown.

#include <cstdint>

#include "core/Enums.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITexture.h"
#include "ui/widgets/animation/TextureArrayAnimation.h"

namespace Zeph {

enum class EOPType : int32_t {
    None = 0,
    长按关闭 = 1,  // hold to close
};
inline const Engine::ClassInfo& ReflectEnum(EOPType) {
    return GameEnumClass<EOPType>("EOPType");
}

class OperationProgress final : public Engine::Component {
public:
    // The ring's last frame: a full rate shows it.
    static constexpr int32_t kCircleLastFrame = 29;

    // Template field: opType; the parts are found by their children's names.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;

    // Shows or hides the indicator; shown, only the parts of the type are visible, the ring empty.
    void DisplayOperationProgress(bool flag, EOPType type);
    // The ring filled to the rate (0..1) while a hold-to-close indicator is shown.
    void RefreshOperationProgress(float rate);

    Engine::Ref<Engine::Transform> opTip;  // "操作提示", holder of optional hint children
    Engine::Ref<Engine::UIWidget> sliderRect;
    Engine::Ref<Engine::UISlider> opBar;          // "Slider"
    Engine::Ref<TextureArrayAnimation> opCircle;  // "Circle"
    Engine::Ref<Engine::UITexture> bgTexture;     // "bg" under the description
    Engine::Ref<Engine::UILabel> opDescribe;      // "描述"
    EOPType opType = EOPType::None;
};

}  // namespace Zeph
