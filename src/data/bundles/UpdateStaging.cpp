#include "data/bundles/UpdateStaging.h"

#include <filesystem>

#include "data/bundles/ZipHelper.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace Zeph {
namespace {

namespace fs = std::filesystem;
namespace files = Engine::FileSystem;

std::string Under(const std::string& root, std::string_view relative) {
    return root + "/" + std::string(relative);
}

// Paths below the unpacked folder, relative to it.
Engine::Result<std::vector<std::string>> Unpacked(const std::string& root) {
    const std::string folder = Under(root, UpdateStaging::kUnpacked);
    if (!files::FolderExists(folder)) return std::vector<std::string>{};
    auto found = files::ListFilesBelow(folder, "*");
    if (!found) return Engine::Error{found.error()};
    std::vector<std::string> relative;
    for (const auto& path : *found)
        relative.push_back(fs::path(path).lexically_relative(folder).generic_string());
    return relative;
}

Engine::Status DropFolder(const std::string& path) {
    return files::FolderExists(path) ? files::DeleteFolder(path) : Engine::Ok();
}

}  // namespace

Engine::Status UpdateStaging::UnpackAndSwitch(const std::string& root,
                                              const std::vector<std::string>& versions, uint64_t limit) {
    const std::string staging = Under(root, kUnpacked);
    if (auto dropped = DropFolder(staging); !dropped) return dropped;
    uint64_t unpacked = 0;
    for (const std::string& version : versions) {
        const std::string package = "Download/" + version + "/package.zip";
        if (!files::StaysInside(package)) return Engine::Error{"refused package path " + package};
        auto done = ZipHelper::UnZip(Under(root, package), staging, "", true, limit - unpacked);
        if (!done) return Engine::Error{done.error()};
        unpacked += *done;
    }
    auto staged = Unpacked(root);
    if (!staged) return Engine::Error{staged.error()};
    if (auto placed = CheckPlaces(root, *staged); !placed) return placed;
    if (auto marked = files::ReplaceAtomically(Under(root, kReady), "ready"); !marked) return marked;
    return Switch(root);
}

Engine::Status UpdateStaging::Recover(const std::string& root) {
    if (files::FileExists(Under(root, kReady))) {
        Engine::Log::Warning("finishing the resource switch an earlier run left midway");
        return Switch(root);
    }
    return DropFolder(Under(root, kUnpacked));
}

Engine::Status UpdateStaging::CheckPlaces(const std::string& root, const std::vector<std::string>& staged) {
    for (const std::string& relative : staged) {
        fs::path at = root;
        const fs::path path(relative);
        for (auto part = path.begin(); part != path.end(); ++part) {
            at /= *part;
            std::error_code error;
            const auto status = fs::symlink_status(at, error);
            const bool last = std::next(part) == path.end();
            if (!fs::exists(status)) break;
            if (last ? fs::is_directory(status) : !fs::is_directory(status))
                return Engine::Error{"the update's file " + relative + " has no place at " + at.string()};
        }
    }
    return Engine::Ok();
}

Engine::Status UpdateStaging::Switch(const std::string& root) {
    auto staged = Unpacked(root);
    if (!staged) return Engine::Error{staged.error()};
    for (const std::string& relative : *staged) {
        if (!files::StaysInside(relative)) return Engine::Error{"refused unpacked path " + relative};
        const std::string target = Under(root, relative);
        if (auto made = files::CreateFolders(fs::path(target).parent_path()); !made) return made;
        if (auto moved = files::Move(Under(root, kUnpacked) + "/" + relative, target); !moved) return moved;
    }
    // The marker goes first: a kill between the two leaves only unpacked folders, which the next start
    // drops.
    if (auto unmarked = files::DeleteFile(Under(root, kReady));
        !unmarked && files::FileExists(Under(root, kReady)))
        return unmarked;
    return DropFolder(Under(root, kUnpacked));
}

}  // namespace Zeph
