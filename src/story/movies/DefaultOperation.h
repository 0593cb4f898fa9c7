#pragma once
// The base of the eight operation classes.

#include <string>

#include "engine/reflect/Types.h"
#include "story/movies/BaseEvent.h"
#include "story/movies/MovieEnums.h"

namespace Zeph {

class DefaultOperation : public Engine::RecordOf<DefaultOperation, BaseEvent> {
public:
    DefaultOperation() = default;
    // Takes over bools (the same array, not a copy), type, Delay, name and debugMode; RunTime, MinTime,
    // box and the members of the derived classes keep their defaults.
    explicit DefaultOperation(const BaseEvent& other);

    EDefaultOperation eDefaultOperation{};  // stored, never read

    // The stored members as JSON, for authoring.
    std::string SaveString() const override;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
