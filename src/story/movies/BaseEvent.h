#pragma once
// One step of a movie, whatever its family: when it runs, how long it holds the movie, and whether the
// movie waits for it.

#include <string>

#include "data/saves/SVector2.h"
#include "engine/reflect/Types.h"
#include "story/movies/BoolArray.h"
#include "story/movies/ClonableObject.h"
#include "story/movies/MovieEnums.h"

namespace Zeph {

class BaseEvent : public ClonableObject {
public:
    static constexpr size_t kSelected = 1;  // in bools: runs in select-only mode
    static constexpr size_t kMainLine = 2;  // in bools: the movie waits for it; otherwise it runs alongside

    BaseEvent() = default;
    // Operations are made from one another only by their copy constructors, which take over some
    // members and share the flags: a plain copy would do neither.
    BaseEvent(const BaseEvent&) = delete;
    BaseEvent& operator=(const BaseEvent&) = delete;

    // Element 0 is stored and never read.
    BoolArray bools = BoolArray(3);
    MyEventType type = MyEventType::None;
    float Delay = 0;    // seconds before the step executes
    float RunTime = 0;  // seconds the step holds the movie once executed; executors rewrite it
    float MinTime = 0;  // seconds a step that waits for the player holds the movie at least
    std::string name = "未命名事件";
    bool debugMode = false;  // test-only: skipped in normal runs and task-flow tests
    SVector2 box;            // stored, never read

    const Engine::ClassInfo& GetClassInfo() const override = 0;
    virtual std::string SaveString() const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
