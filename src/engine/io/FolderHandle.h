#pragma once
// A folder held open, so files in it open by their name alone instead of the system walking the folder's
// path again for each. It stays the folder that was opened: moved, it is still the one read; replaced by
// another of the same name, the new one is not, so whoever replaces it opens it again.

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/io/UniqueFd.h"

namespace Engine {

class FolderHandle {
public:
    static Result<std::shared_ptr<const FolderHandle>> Open(std::string path);

    // As given when opened; names the files in messages.
    const std::string& Path() const { return path_; }
    int Descriptor() const { return fd_.Get(); }

private:
    FolderHandle(std::string path, UniqueFd fd) : path_(std::move(path)), fd_(std::move(fd)) {}

    std::string path_;
    UniqueFd fd_;
};

}  // namespace Engine
