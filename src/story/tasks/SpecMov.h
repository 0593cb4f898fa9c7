#pragma once
// A special movie a task plays when it finishes; some names have fixed meanings.

#include <string>

#include "engine/reflect/Types.h"

namespace Zeph {

class SpecMov : public Engine::RecordOf<SpecMov> {
public:
    std::string movName;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
