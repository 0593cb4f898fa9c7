#pragma once
// How downloaded packages reach the persistent data path so that a crash or a kill at any moment leaves
// the files the game loads either all old or all new. The packages are unpacked beside, into
// "Download/Unpacked"; once every one of them is there a marker is written, and only then are the files
// moved into place, each by a rename. A start that finds the marker finishes the moves; one that finds
// unpacked files without it drops them. The stored resource version is not touched here, so a start
// after an interrupted update checks and updates again.
//
// An update writes only below the bundle cache and the data folder: a package that holds any other
// path (the saves, the preferences, the logs) is refused whole before anything is unpacked. So is one
// that would unpack to more than its bounds or than the disk has free.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Zeph {

class UpdateStaging {
public:
    static constexpr std::string_view kUnpacked = "Download/Unpacked";
    static constexpr std::string_view kReady = "Download/Unpacked.ready";

    // What the packages may unpack to, by their declared sizes; the zip reader never lets an entry's
    // data run past its declaration, so these bound the bytes written too.
    struct Limits {
        uint64_t total = 0;  // all packages together
        // Each package at most this many times its own size: bundles and data files pack a few times
        // smaller at best, while a zip of a few megabytes can inflate to gigabytes.
        uint64_t ratio = 100;
    };

    // Unpacks root + "/Download/" + version + "/package.zip" for every version in order, later ones
    // overwriting earlier ones, then switches. Any thread; nothing else may touch the folders meanwhile.
    static Engine::Status UnpackAndSwitch(const std::string& root, const std::vector<std::string>& versions,
                                          Limits limits);
    // At start-up, before any bundle is read from the persistent path.
    static Engine::Status Recover(const std::string& root);

    // Whether a path relative to the persistent data path, with "/" separators, lies inside the bundle
    // cache or the data folder.
    static bool InUpdateFolders(std::string_view relative);

private:
    // Judges every package before anything is unpacked; the bytes each declares.
    static Engine::Result<std::vector<uint64_t>> Check(const std::string& root,
                                                       const std::vector<std::string>& versions,
                                                       Limits limits);
    // Every unpacked file must land where no folder stands and below no file.
    static Engine::Status CheckPlaces(const std::string& root, const std::vector<std::string>& files);
    static Engine::Status Switch(const std::string& root);
};

}  // namespace Zeph
