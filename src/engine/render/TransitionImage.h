#pragma once
// A picture on a transition's overlay object: drawn, while enabled and the overlay is shown, centred on
// the screen at its size in pixels, tinted by its colour (whose alpha is its opacity). Headless, only the
// settings are kept.

#include <memory>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {

class TransitionImage final : public Component {
public:
    std::shared_ptr<const Texture> texture;  // none: the plain colour
    Color color = Color::White();
    Vector2 size;
};

}  // namespace Engine
