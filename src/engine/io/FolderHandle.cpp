#include "engine/io/FolderHandle.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>

namespace Engine {

Result<std::shared_ptr<const FolderHandle>> FolderHandle::Open(std::string path) {
    // O_PATH: the handle only names the folder, so it needs no right to list it.
    UniqueFd fd(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid())
        return Error{"cannot open folder '" + path +
                     "': " + std::error_code(errno, std::generic_category()).message()};
    return std::shared_ptr<const FolderHandle>(new FolderHandle(std::move(path), std::move(fd)));
}

}  // namespace Engine
