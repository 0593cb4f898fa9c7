#pragma once
// The folder of log files: one file per run or per rotation, named by its local start time
// ("2024-03-05-21-07-44.log"), with the oldest ones deleted once there are too many.

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"

namespace Kestrel {

class LogFolder {
public:
    static constexpr size_t kMaxFiles = 50;   // more than this many log files start a clean-up
    static constexpr size_t kKeptFiles = 10;  // the newest ones it keeps

    // Creates the folder when missing, cleans it up and gives the path of the next log file, which the
    // first write creates. Only names of the log file pattern count and are deleted: the folder may
    // hold other files.
    static Engine::Result<std::string> PrepareNewFile(const std::string& folder, Engine::DateTime localNow);

    static std::string FileName(Engine::DateTime localNow);
};

}  // namespace Kestrel
