#include "diagnostics/LogFolder.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/util/KSUtils.h"
#include "engine/io/FileSystem.h"

namespace Kestrel {

namespace {

namespace FS = Engine::FileSystem;

constexpr const char* kLogFilePattern =
    "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9].log";

struct LogFile {
    std::string name;
    int64_t modified;
};

// Files have no creation time here; the last write stands in, and a log file is last written when the
// next one takes over, so both orders agree. Equal times fall back to the name, which is the start time.
Engine::Status DeleteOldest(const std::string& folder) {
    auto names = FS::List(folder, kLogFilePattern, FS::EntryKind::Files);
    if (!names) return Engine::Error{names.error()};
    if (names->size() <= LogFolder::kMaxFiles) return Engine::Ok();
    std::vector<LogFile> files;
    for (std::string& name : *names) {
        auto modified = FS::ModificationTime(folder + "/" + name);
        if (!modified) return Engine::Error{modified.error()};
        files.push_back({std::move(name), modified->ticks});
    }
    std::sort(files.begin(), files.end(), [](const LogFile& a, const LogFile& b) {
        return a.modified != b.modified ? a.modified < b.modified : a.name < b.name;
    });
    for (size_t i = 0; i + LogFolder::kKeptFiles < files.size(); ++i)
        if (auto deleted = FS::DeleteFile(folder + "/" + files[i].name); !deleted) return deleted;
    return Engine::Ok();
}

}  // namespace

Engine::Result<std::string> LogFolder::PrepareNewFile(const std::string& folder, Engine::DateTime localNow) {
    if (auto made = KSUtils::CreateDirectory(folder); !made) return Engine::Error{made.error()};
    if (auto cleaned = DeleteOldest(folder); !cleaned) return Engine::Error{cleaned.error()};
    return folder + "/" + FileName(localNow);
}

std::string LogFolder::FileName(Engine::DateTime localNow) {
    const auto t = localNow.Split();
    return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}.log", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

}  // namespace Kestrel
