#pragma once
// A character step: creates, removes, moves, poses and restyles the story's characters, or starts the card
// game.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Enums.h"
#include "data/saves/SVector2.h"
#include "data/saves/SVector3.h"
#include "engine/reflect/Types.h"
#include "story/movies/DefaultOperation.h"
#include "story/movies/MovieEnums.h"
#include "story/movies/OperationKinds.h"
#include "world/WorldEnums.h"

namespace Zeph {

class CharacterOperation : public Engine::RecordOf<CharacterOperation, DefaultOperation> {
public:
    CharacterOperation() = default;
    explicit CharacterOperation(const BaseEvent& other) : RecordOf(other) {}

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
