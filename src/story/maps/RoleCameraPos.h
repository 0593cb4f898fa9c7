#pragma once
// The player preset of a map: whom the player steers there, where and how large the character stands,
// and where the camera starts.

#include <cstdint>

#include "engine/math/Vector3.h"

namespace Zeph {

class RoleCameraPos {
public:
    RoleCameraPos(int32_t characterId, float x, float y, float z, float cameraX, float cameraY, float cameraZ,
                  float characterScale)
        : characterId(characterId),
          characterPos{x, y, z},
          camera{cameraX, cameraY, cameraZ},
          characterScale(characterScale) {}

    int32_t characterId;
    // x is added to the entrance's x; y and z are the height and depth of the characters' line.
    Engine::Vector3 characterPos;
    // An x of 0 stands for the middle of the map, worked out from its width.
    Engine::Vector3 camera;
    float characterScale;
};

}  // namespace Zeph
