#pragma once
// How downloaded packages reach the persistent data path so that a crash or a kill at any moment leaves
// the files the game loads either all old or all new. The packages are unpacked beside, into
// "Download/Unpacked"; once every one of them is there a marker is written, and only then are the files
// moved into place, each by a rename. A start that finds the marker finishes the moves; one that finds
// unpacked files without it drops them. The stored resource version is not touched here, so a start
// after an interrupted update checks and updates again.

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

    // Unpacks root + "/Download/" + version + "/package.zip" for every version in order, later ones
    // overwriting earlier ones, then switches. The declared sizes of all packages together stay within
    // `limit`. Any thread; nothing else may touch the folders meanwhile.
    static Engine::Status UnpackAndSwitch(const std::string& root, const std::vector<std::string>& versions,
                                          uint64_t limit);
    // At start-up, before any bundle is read from the persistent path.
    static Engine::Status Recover(const std::string& root);

private:
    // Every unpacked file must land where no folder stands and below no file.
    static Engine::Status CheckPlaces(const std::string& root, const std::vector<std::string>& files);
    static Engine::Status Switch(const std::string& root);
};

}  // namespace Zeph
