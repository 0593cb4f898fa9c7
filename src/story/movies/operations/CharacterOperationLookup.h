#pragma once
// How the character kinds find what they act on: the characters of the current map, and the camera that
// may follow them.

#include <cstdint>

namespace Zeph {

class Character;
class CharacterOperation;
class RoleCharacter;

class CharacterOperationLookup {
public:
    CharacterOperationLookup() = delete;

    // On the current map, inactive ones included; a missing one is logged against the operation.
    static Character* Find(const CharacterOperation& operation, int32_t characterId);
    static RoleCharacter* FindRole(const CharacterOperation& operation, int32_t characterId);
    // Null without a map or a match, without a word.
    static Character* Present(int32_t characterId);
    static RoleCharacter* PresentRole(int32_t characterId);
    // A camera following the character takes its camera x at once, within its limits.
    static void BindCamera(Character& character);
};

}  // namespace Zeph
