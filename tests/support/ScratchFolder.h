#pragma once
// A fresh folder removed with everything in it at the end, for tests and benchmarks. It lives under
// TMPDIR when that names a folder, else under /tmp, so nothing is needed from the environment.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Engine {

class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        const char* base = std::getenv("TMPDIR");
        const bool usable = base && *base && std::filesystem::is_directory(base, ec);
        pattern_ = std::string(usable ? base : "/tmp") + "/zeph-XXXXXX";
        if (::mkdtemp(pattern_.data())) path_ = pattern_;
    }
    ~ScratchFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        // Tests lock folders; unlock them so removal reaches everything.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return path_; }
    // The pattern the folder was made from, for an error message.
    const std::string& Pattern() const { return pattern_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::string pattern_;
    std::filesystem::path path_;
};

}  // namespace Engine
