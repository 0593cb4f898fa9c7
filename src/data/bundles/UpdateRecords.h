#pragma once
// The records of the resource hot update: its states, the package entries of the version file, the
// caller's callbacks and a download's parameters.

#include <cstdint>
#include <functional>
#include <string>

namespace Zeph {

// The body of "UPDATE_STATE".
enum class EUpdateState : int32_t {
    Check = 0,
    Download = 1,
    Load = 2,
    Complete = 3,
};

// One package of the version file. `_version` is the canonical text of the version.
struct VersionInfo {
    std::string _version;
    int64_t _size = 0;
    // 32 hexadecimal digits: MD5 of the package; 64: SHA-256; empty: not checked.
    std::string _check;
};

// Every action is optional.
struct ResUpdateCallbacks {
    using Answer = std::function<void(bool)>;

    std::function<void(std::function<void()> retry)> _downloadResVersionInfoFileFailCallback;
    std::function<void(float progress)> _downloadResourceProgress;
    std::function<void()> _downloadCompteCallback;
    std::function<void(float totalBytes, Answer answer)> _requestDownloadResCallback;
    std::function<void(Answer answer)> _downloadResFailCallback;
    std::function<void()> _upgradeAppCallback;
};

struct DownloadParam {
    std::string _url;
    // Below the persistent data path; empty when nothing is saved.
    std::string _savePath;
};

}  // namespace Zeph
