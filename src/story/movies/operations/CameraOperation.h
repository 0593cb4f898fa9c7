#pragma once
// A camera step: moves, follows a character, covers or reveals the screen, switches screen effects.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Enums.h"
#include "data/saves/SVector3.h"
#include "engine/reflect/Types.h"
#include "story/movies/ColorInfo.h"
#include "story/movies/DefaultOperation.h"
#include "story/movies/MovieEnums.h"
#include "story/movies/operations/OperationKinds.h"
#include "ui/UIEnums.h"
#include "world/WorldEnums.h"

namespace Zeph {

class CameraOperation : public Engine::RecordOf<CameraOperation, DefaultOperation> {
public:
    CameraOperation() = default;
    explicit CameraOperation(const BaseEvent& other) : RecordOf(other) {}

    ECharacterType characterType{};  // not read
    int32_t characterId = 0;         // the character the camera follows
    SVector3 MovePosition;           // target, offset or velocity of a move
    float MoveTime = 0;              // seconds
    ECameraOperation eCameraOperation{};
    EScreenMask screenMask{};
    EOnOff onOff{};
    ECameraEffect cameraEffect{};
    EScreenType screenType{};
    EFlipType flipType{};
    EFadeType fadeType{};
    float rainIntensity = 0.2f;
    float rainSpeed = 0.2f;
    float fadeLeft = 0;
    float fadeRight = 0;
    std::optional<std::string> flipTextureName;  // under "Flip/"; "无" is a plain white texture
    std::shared_ptr<ColorInfo> fadeColor = std::make_shared<ColorInfo>();
    bool ignoreSetPos = false;  // following: the camera is not moved onto the character at once
    bool moveX = false;         // moving to a position: along x only, to posX
    float posX = 0;
    int32_t flipTextureIndex = 0;  // not stored, not read

    // The kinds' executors, on the story hub's scene camera; nothing without one.
    void MoveByTarget() const;
    void MoveBySpeed() const;
    void MoveByDistance() const;
    void Bind() const;
    // Covers or reveals the screen: a mask effect of the UI's fade screen, or a transition of the screen
    // fades.
    void Fade() const;
    // Opens a copy of this step as the effect's operation, or closes the effect.
    void Effect() const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
