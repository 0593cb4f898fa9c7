/*
 * Builds paths under the persistent data path and creates folders, counting an existing folder as
 * success.
 */
#include "core/KSUtils.h"

#include "engine/io/FileSystem.h"
#include "engine/runtime/Runtime.h"

namespace Kestrel {

std::string KSUtils::getPersistentPathWrite(std::string_view suffix) {
    std::string path = Engine::Runtime::Get().GetPaths().persistentData;
    // The separator is added here, so a suffix comes without a leading slash: "save" gives the
    // data path plus "/save".
    path += '/';
    path += suffix;
    return path;
}

Engine::Status KSUtils::CreateDirectory(const std::string& path) {
    if (Engine::FileSystem::FolderExists(path)) return Engine::Ok();
    return Engine::FileSystem::CreateFolders(path);
}

}  // namespace Kestrel
