#pragma once
// Runs an action once, in the first tick after it is added.

#include <any>
#include <functional>
#include <vector>

#include "core/tasks/KSTask.h"

namespace Kestrel {

class NextFrameTask : public KSTask {
public:
    using Action = std::function<void(const std::vector<std::any>&)>;

    NextFrameTask(Action action, std::vector<std::any> data);

    bool update(float deltaTime) override;

private:
    Action _action;
    std::vector<std::any> _data;
};

}  // namespace Kestrel
