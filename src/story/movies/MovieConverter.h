#pragma once
// Fits the generic scene-change movies to the door that was used, and moves the characters that movies
// and the crowd create into the current map's frame. Stateless.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Containers.h"

namespace Zeph {

class BaseEvent;
class CharacterOperation;

class MovieConverter {
public:
    // Patches the movie's steps in place: the map it creates, where and as whom the player appears there,
    // and the player's follower coming along. currentMap is None when no map is loaded.
    static void ConvertMap(const std::string& movieName, Engine::List<std::shared_ptr<BaseEvent>>& events,
                           EGameMap currentMap, EGameMap doorMap, int32_t doorId);
    // The current map's default position for a character the operation creates; may change its scale.
    static Engine::Vector3 ConverCharacterPosition(CharacterOperation& operation);
    // A passer-by the operation creates is moved, sized and sped up for the current map.
    static void ConverPassersbyTransform(CharacterOperation& operation);
};

}  // namespace Zeph
