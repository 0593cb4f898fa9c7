/*
 * Serves files below one root folder, turning down a path that would leave it before touching the
 * disk.
 */
#include "engine/assets/FolderSource.h"

#include "engine/io/FileSystem.h"
#include "engine/io/ReadableFile.h"

namespace Engine {

bool FolderSource::Contains(std::string_view path) const {
    return FileSystem::StaysInside(path) && FileSystem::FileExists(root_ / path);
}

Result<std::vector<uint8_t>> FolderSource::Read(std::string_view path) const {
    if (!FileSystem::StaysInside(path)) return Error{"asset path leaves its folder: " + std::string(path)};
    // StaysInside sees just the path, so the root goes along here.
    auto file = ReadableFile::OpenInside(root_, root_ / path);
    if (!file) return Error{file.error()};
    return file->ReadBytes();
}

}  // namespace Engine
