#pragma once
// A system step: moves the story on (next day, back to the title, reasoning and refining, topics, records,
// the desk lamp, a story-line flag, an inserted movie).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Types.h"
#include "story/movies/DefaultOperation.h"
#include "story/movies/MovieEnums.h"
#include "story/movies/operations/OperationKinds.h"

namespace Zeph {

class SystemOperation : public Engine::RecordOf<SystemOperation, DefaultOperation> {
public:
    SystemOperation() = default;
    explicit SystemOperation(const BaseEvent& other) : RecordOf(other) {}

    ESystemOperation eSystemOperation{};
    ETaskModify taskModify{};  // not read
    int32_t taskID = 0;        // the task handed to the reasoning or refining screen
    int32_t failedTID = 0;     // accepted when the reasoning fails
    int32_t RefiningId = 0;
    int32_t TopicId = 0;
    int32_t RecordId = 0;
    EOnOff onOff{};
    std::optional<std::string> moviePath;  // the movie an inserted-movie step stands for
    // the reasoning or refining screen leaves the music as it is when it closes
    bool forbiddenRestoreBgm = false;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
