/*
 * Scrolls a background tile sideways and moves it back by three tile widths once it passes an
 * edge, so it comes round again.
 */
#include "story/maps/BusBg.h"

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Zeph {

const Engine::ClassInfo& BusBg::StaticClass() {
    static const auto info = Engine::ComponentClass<BusBg>("Zeph.BusBg")
                                 .Field<&BusBg::bgIndex>("bgIndex")
                                 .Field<&BusBg::spriteSize>("spriteSize")
                                 .Field<&BusBg::speed>("speed")
                                 .Build();
    return *info;
}

void BusBg::OnCreated() {
    maxX = 2 * spriteSize;
    minX = -spriteSize;
    spriteLen = 3 * spriteSize;
    GetTransform().SetLocalPosition({spriteSize * static_cast<float>(bgIndex), 0, 0});
}

void BusBg::OnFrame() {
    Engine::Transform& t = GetTransform();
    t.Translate({speed * Engine::Time::DeltaTime(), 0, 0});
    Engine::Vector3 p = t.Position();
    // With spriteSize 10 the limits are -10 and 20 and the jump is 30: moving right, 20.5 becomes
    // -9.5. Subtracting the length keeps the overshoot, so tiles hold their spacing.
    if (speed > 0 && p.x > maxX)
        p.x -= spriteLen;
    else if (speed < 0 && p.x < minX)
        p.x += spriteLen;
    else
        return;
    t.SetPosition(p);
}

}  // namespace Zeph
