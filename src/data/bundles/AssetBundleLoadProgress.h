#pragma once
// Progress of the bundle system's current batch of loads, handed to its optional listener.

#include <functional>

namespace Zeph {

class AssetBundleLoader;

struct AssetBundleLoadProgress {
    // Loaders in the batch when it started, and how many of them have completed.
    int total = 0;
    int complete = 0;
    // The one that just completed; valid during the listener's call.
    const AssetBundleLoader* loader = nullptr;
};

using LoadProgressHandler = std::function<void(const AssetBundleLoadProgress&)>;

}  // namespace Zeph
