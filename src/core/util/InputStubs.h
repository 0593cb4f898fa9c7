#pragma once
// Framework types that the game's flow does not use: an editor model, a command and its controller, a
// joystick reading and a keyboard mover.

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"

namespace Kestrel {

class EditorViewModel {};

struct GameCommand {
    std::string Name;
};

class GameController {
public:
    void Excute(const GameCommand& /*command*/) {}
};

struct JoystickParam {
    Engine::Vector2 joystickAxis;
    std::string joystickName;

    // The angle from +y towards +x.
    float Axis2Angle(bool inDegree) const {
        const float radians = std::atan2(joystickAxis.x, joystickAxis.y);
        return inDegree ? radians * 57.29578f : radians;
    }
};

class KSKeybordInput {
public:
    bool CanMove() const { return true; }
    void Tick(uint32_t /*deltime*/) {}

    Engine::Vector2 moveVec;
};

}  // namespace Kestrel
