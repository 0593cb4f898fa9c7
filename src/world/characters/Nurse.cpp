/*
 * Sets the nurse's head anchor and idle table.
 */
#include "world/characters/Nurse.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/characters/IdleVariation.h"

namespace Zeph {

namespace {
// A completed idle moves on to motion 2 only on a roll; a completed blink asks for motion 1
// without one.
constexpr IdleVariant kIdles[] = {{"idle", 2, true}, {"idle_blink", 1, false}};
}  // namespace

const Engine::ClassInfo& Nurse::StaticClass() {
    static const auto info = Engine::ComponentClass<Nurse>("Zeph.Nurse").Base<Role>().Build();
    return *info;
}

void Nurse::SetParam() {
    Role::SetParam();
    headPos = {0, 5.2f, 0};
}

std::optional<EMotion> Nurse::NextIdle(std::string_view completed) const {
    return IdleAfter(kIdles, completed);
}

}  // namespace Zeph
