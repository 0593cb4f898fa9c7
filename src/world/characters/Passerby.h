#pragma once
// A passer-by of the ambient crowd; map snapshots leave passers-by out, and several of the same id may
// walk a map at once.

#include "world/characters/NPC.h"

namespace Zeph {

class Passerby final : public NPC {
public:
    void SetParam() override;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
