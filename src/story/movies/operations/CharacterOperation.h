#pragma once
// A character step: creates, removes, moves, poses and restyles the story's characters, or starts the card
// game.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Enums.h"
#include "data/saves/SVector2.h"
#include "data/saves/SVector3.h"
#include "engine/reflect/Types.h"
#include "story/movies/DefaultOperation.h"
#include "story/movies/MovieEnums.h"
#include "story/movies/operations/OperationKinds.h"
#include "world/WorldEnums.h"

namespace Zeph {

class Character;

// A walking role keeps the operation it walks by, so operations are shared.
class CharacterOperation : public Engine::RecordOf<CharacterOperation, DefaultOperation>,
                           public std::enable_shared_from_this<CharacterOperation> {
public:
    CharacterOperation() = default;
    explicit CharacterOperation(const BaseEvent& other) : RecordOf(other) {}

    // The kinds. Each acts on the character of characterId on the current map and does nothing when it
    // is not there; the moving kinds take a character already found instead.
    Character* Create();
    void Walk();
    void Idle();
    void MoveAble();
    void PlayMotion();
    void FollowCharacter();
    void DestroyCharacter();
    void ScaleCharacter();
    // The walking time, 1 for a jump, otherwise 0.
    float MoveCharacterToCharacter(Character* mover = nullptr);
    void MoveCharacterToPos(Character* character = nullptr);
    void MoveCharacterByPos();
    void SkinCharacter();
    void DirectionCharacter(Character* character = nullptr);
    void ShowCharacter();
    void SortingLayerRole();
    void CharacterEffect();
    void ShowInteractiveEvent();
    // Offers the card game; cancelled, the movie's task is accepted again.
    void CardGame(int32_t movieTaskId);

    // Where and how large the created character stands on the current map: on the map's line unless it
    // comes from a snapshot.
    void PlaceOnMap(Character& character);

    // How far the mover walks to stand next to the target: 0 when it already stands closer.
    float GetMove(const Character& mover, const Character& target) const;

    int32_t characterId = 0;
    int32_t aimCharacterId = 0;  // the character walked to, followed or faced
    ECharacterOperation eCharacterOperation{};
    SVector3 initPosition;              // where it is created; the offset of a move or jump
    SVector2 moveVector;                // moving to a position: absolute x, y above the map's standing line
    ECharacterType characterType{};     // not read
    ECharacterType aimCharacterType{};  // not read
    EDirection direction{};
    EMotion motion{};
    EWalkType walkType{};
    EIdleType idleType = EIdleType::站姿45闲置;
    EOnOff onOff{};
    EMoveType eMoveType{};
    EDisplay display{};
    ESkin skin{};
    ECharacterEffect characterEffect{};
    float moveTime = 0;  // seconds; written by the walking kinds
    float moveSpeedRate = 1;
    float scale = 1;
    float playSpeed = 1;
    bool flipX = false;
    bool ignoreX = false;
    bool ignoreY = false;
    bool hasSetInitPosition = false;  // initPosition is final: the map's default position is not added
    bool allowMoving = true;
    bool allowInteractive = true;
    bool isRestoreSave = false;  // created from a map snapshot: placed exactly at initPosition
    bool forbiddenAI = false;
    bool forbiddenIdleAfterMoving = false;
    bool forbiddenResetPos = false;
    int32_t taskId = 0;                   // the task the bus carries
    std::optional<std::string> endMovie;  // played when the card game ends
    std::optional<std::string> sortingLayer;
    bool autoFace = false;
    bool showPaper = false;  // the created role is highlighted once it has started
    float moveSpeed = 0;     // not stored: the signed walking speed the walking kinds work out

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
