/*
 * Lays sprites side by side and slides them as an endless band. Each call to SetPosition computes
 * every place afresh from the given position and the sprites still alive, so no error builds up
 * from call to call.
 */
#include "story/maps/ZephSpriteCycle.h"

#include <cmath>
#include <vector>

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& ZephSpriteCycle::StaticClass() {
    static const auto info = Engine::ComponentClass<ZephSpriteCycle>("Zeph.ZephSpriteCycle")
                                 .Field<&ZephSpriteCycle::spriteTransformList>("spriteTransformList")
                                 .Field<&ZephSpriteCycle::xRange>("xRange")
                                 .Field<&ZephSpriteCycle::offset>("offset")
                                 .Build();
    return *info;
}

void ZephSpriteCycle::SetPosition(float value) {
    const float scaleX = GetTransform().LocalScale().x;
    // With an x scale of 2, a value of 10 becomes 5 local units.
    mPosition = scaleX > 0 ? value / scaleX : value;
    std::vector<Engine::Transform*> live;
    for (const auto& sprite : spriteTransformList)
        if (Engine::Transform* t = sprite.Get()) live.push_back(t);
    totalWidth = xRange * static_cast<float>(live.size());
    // Without live sprites the width is 0, and fmod by 0 would give NaN.
    if (live.empty()) return;
    // The remainder keeps the sign of the position and stays within one width, so a single wrap
    // below is enough. With three sprites, xRange 10 and position -25, the places -25, -15 and -5
    // become 5, 15 and -5.
    const float s = std::fmod(mPosition, totalWidth);
    for (size_t i = 0; i < live.size(); ++i) {
        float x = xRange * static_cast<float>(i) + s;
        if (x <= -xRange)
            x += totalWidth;
        else if (x > totalWidth)
            x -= totalWidth;
        Engine::Vector3 p = live[i]->LocalPosition();
        p.x = x - totalWidth * offset;
        live[i]->SetLocalPosition(p);
    }
}

}  // namespace Zeph
