#pragma once
// A movie: its operations in playing order. The root of a movie file.

#include <cstdint>
#include <memory>

#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"
#include "story/movies/BaseEvent.h"
#include "story/movies/ClonableObject.h"

namespace Zeph {

class EventData : public Engine::RecordOf<EventData, ClonableObject> {
public:
    static constexpr int32_t kVersion = 5;

    int32_t Version = kVersion;  // never compared with anything
    Engine::List<std::shared_ptr<BaseEvent>> events;
    int32_t a = 0;  // stored, never read

    static const Engine::ClassInfo& StaticClass();
    // Everything a movie file may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
