#pragma once
// A movie a story panel plays between its steps: read by name (an empty name is a movie of no steps),
// played from its first step while other movies may run, and `then` called when it ends. Without a
// story hub nothing would end it, so `then` runs at once.

#include <functional>
#include <memory>
#include <string>

namespace Zeph {

struct RunNeed;

std::shared_ptr<RunNeed> PreparePanelMovie(const std::string& name, std::function<void()> then);
void PlayPanelMovie(const std::shared_ptr<RunNeed>& movie);

}  // namespace Zeph
