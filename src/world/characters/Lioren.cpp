/*
 * Sets Lioren's head anchor and idle table.
 */
#include "world/characters/Lioren.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/characters/IdleVariation.h"

namespace Zeph {

namespace {
// The loop's row needs a roll, but the blink's row does not, so a finished blink is followed by
// motion 571 each time.
constexpr IdleVariant kIdles[] = {{"idle", 572, true}, {"idle_blink", 571, false}};
}  // namespace

const Engine::ClassInfo& Lioren::StaticClass() {
    static const auto info = Engine::ComponentClass<Lioren>("Zeph.Lioren").Base<Role>().Build();
    return *info;
}

void Lioren::SetParam() {
    Role::SetParam();
    headPos = {0, 3.7f, 0};
}

std::optional<EMotion> Lioren::NextIdle(std::string_view completed) const {
    return IdleAfter(kIdles, completed);
}

}  // namespace Zeph
