#pragma once
// One character of a map snapshot: enough to put it back where it stood, doing what it did.

#include <cstdint>
#include <memory>

#include "core/Enums.h"
#include "data/saves/SVector3.h"
#include "engine/reflect/Types.h"
#include "story/movies/operations/CharacterOperation.h"

namespace Zeph {

class TempRoleData : public Engine::RecordOf<TempRoleData> {
public:
    int32_t characterId = 0;
    SVector3 pos;
    bool isInteractiveRole = false;
    EIdleType idleType = EIdleType::None;
    float directionX = 0;
    float scale = 0;
    bool allowControl = false;
    bool forbiddenAI = false;
    // The character operation it was walking by, resumed on load.
    std::shared_ptr<CharacterOperation> walkingOperation;
    // 0: it keeps facing nobody.
    int32_t autoFaceRoleId = 0;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
