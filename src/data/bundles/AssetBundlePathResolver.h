#pragma once
// Where bundle files live: the cache folder under the persistent data path, then the application
// package. Also how a request path becomes a bundle file name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/FolderHandle.h"

namespace Zeph {

class AssetBundlePathResolver {
public:
    static constexpr std::string_view BundleSaveDirName = "AssetBundles";
    static constexpr std::string_view DependFileName = "dep.all";

    // The resolver of the bundle system, for code that has no system at hand.
    inline static AssetBundlePathResolver* instance = nullptr;

    AssetBundlePathResolver();
    ~AssetBundlePathResolver();
    AssetBundlePathResolver(const AssetBundlePathResolver&) = delete;
    AssetBundlePathResolver& operator=(const AssetBundlePathResolver&) = delete;

    static std::string BundleCacheDirPath();
    // Empties the cache folder, logging it. The folder is moved aside before its files are deleted, so an
    // interrupted delete never leaves a half-emptied cache under the real name; a folder such a delete
    // left behind goes first.
    static void ClearCache();
    // The cache folder, created by the first call.
    const std::string& BundleCacheDir();
    // The same folder held open, so each cache copy opens by its name alone; null when it cannot be
    // opened, and then files are opened by their paths. Opened again after the cache is cleared.
    const std::shared_ptr<const Engine::FolderHandle>& BundleCacheFolder();
    // A URL into the package for a request, else a file path inside the packaged folder.
    std::string GetBundleSourceFile(std::string_view name, bool forRequest) const;
    // The URL into the package; any thread may ask, as it reads only the running engine's paths.
    static std::string PackagedBundleUrl(std::string_view name);

    // "Assets/Main/AB/X.png" -> "assets\main\ab\x.png": the name a bundle is looked up by when its
    // hashed name has no record.
    static std::string ShortNameOf(std::string_view path);
    // The SHA-1 of the short name in hexadecimal, with ".ab".
    static std::string BundleNameOf(std::string_view path);
    // Paths are ASCII in practice; letters outside it have no case to fold here.
    static std::string LowerCase(std::string_view text);

private:
    std::optional<std::string> bundleCacheDir_;
    // Not yet tried while empty.
    std::optional<std::shared_ptr<const Engine::FolderHandle>> bundleCacheFolder_;
};

}  // namespace Zeph
