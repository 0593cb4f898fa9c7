#pragma once
// A task step that asks the player to pick a topic; each topic leads to the task it finishes with.

#include <cstdint>
#include <memory>

#include "engine/reflect/Types.h"
#include "story/tasks/TaskEnums.h"

namespace Zeph {

class Task;

class TopicChoose : public Engine::RecordOf<TopicChoose> {
public:
    // Topic id -> the task that picking it finishes with.
    Engine::Dictionary<int32_t, int32_t> dic;
    EChooseType chooseType = EChooseType::单选;
    float offsetX = 0;  // where the panel puts the topic buttons
    float offsetY = 0;
    // Accepted when a loop has no topic left, or the panel has none to offer.
    int32_t NextTaskID = -1;
    // Above 0: accepted instead of NextTaskID when the panel has no topic to offer.
    int32_t countdownTaskID = -1;
    // Topics not yet acquired are left out rather than shown disabled.
    bool hideIfNotValid = false;
    // The owning task, set when the panel opens; a back reference, so a task and its choice free each
    // other.
    std::weak_ptr<Task> task;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
