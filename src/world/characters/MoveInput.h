#pragma once
// The player's horizontal steering as the movement states read it.

namespace Zeph {

class RoleCharacter;

class MoveInput {
public:
    MoveInput() = delete;

    // The role is under control, the map and the player may act, and the move axis is past its dead zone.
    static bool Steered(const RoleCharacter& role);
    // The axis while the player may act, else 0.
    static float Axis();
};

}  // namespace Zeph
