#pragma once
// A line of coloured text that glides along the position tween of its child "tip" and closes itself
// when the glide ends. The route, duration and curve are the tween's settings in the template.

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIFloatTip final : public UIBase {
public:
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    using UIBase::Show;
    void Show(const std::string& des, const Engine::Color& color);

    Engine::Ref<Engine::UILabel> desLabel;
    Engine::Ref<Engine::TweenPosition> tweenPos;
};

}  // namespace Zeph
