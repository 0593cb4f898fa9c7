#pragma once
// Teodra: her head height and her layer.

#include "world/characters/ControllableRole.h"

namespace Zeph {

class Teodra final : public ControllableRole {
public:
    void SetParam() override;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
