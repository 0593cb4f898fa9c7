#pragma once
// One movie being played: its steps, where it stands and what runs when it ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zeph {

class BaseEvent;

struct RunNeed {
    std::vector<std::shared_ptr<BaseEvent>> events;  // replaced by the expanded list when movies are inserted
    std::function<void()> action;                    // once, when the movie reaches its end normally
    int32_t index = 0;
    int32_t start = 0;
    int32_t taskId = 0;  // the task whose movie this is
    std::string movieName;
};

}  // namespace Zeph
