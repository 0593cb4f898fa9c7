#include "engine/assets/FolderSource.h"

#include "engine/io/FileSystem.h"

namespace Engine {

bool FolderSource::Contains(std::string_view path) const {
    return FileSystem::StaysInside(path) && FileSystem::FileExists(root_ / path);
}

Result<std::vector<uint8_t>> FolderSource::Read(std::string_view path) const {
    if (!FileSystem::StaysInside(path)) return Error{"asset path leaves its folder: " + std::string(path)};
    return FileSystem::ReadBytes(root_ / path);
}

}  // namespace Engine
