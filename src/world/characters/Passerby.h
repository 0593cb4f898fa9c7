#pragma once
// A passer-by of the ambient crowd; map snapshots leave passers-by out, and several of the same id may
// walk a map at once.

#include <memory>

#include "world/characters/NPC.h"

namespace Zeph {

class CharacterOperation;

class Passerby final : public NPC {
public:
    void SetParam() override;

    bool allowAiTalk = false;
    std::shared_ptr<CharacterOperation> characterOperation;  // the walk the crowd gave it
    bool allowMoving = false;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
