/*
 * Turns asset paths into bundle names and bundle names into file locations, and looks after the
 * cache folder. A path is lower-cased, given backslashes and hashed to form the bundle's file
 * name, which is then placed under the package's assets. The cache path and an open handle on the
 * folder are made on first use and kept; ClearCache empties the folder and drops the handle held
 * by the current instance.
 */
#include "data/bundles/AssetBundlePathResolver.h"

#include <algorithm>

#include "core/util/KSUtils.h"
#include "data/bundles/HashUtil.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

namespace {

// The bundle file's path inside the package's assets.
std::string BundleFileOf(std::string_view name) {
    std::string file;
    // The extra 1 is for the slash, so the text is built in one allocation.
    file.reserve(AssetBundlePathResolver::BundleSaveDirName.size() + 1 + name.size());
    return file.append(AssetBundlePathResolver::BundleSaveDirName).append(1, '/').append(name);
}

}  // namespace

AssetBundlePathResolver::AssetBundlePathResolver() {
    // The latest resolver made becomes the current one.
    instance = this;
}

AssetBundlePathResolver::~AssetBundlePathResolver() {
    // An older resolver that goes must not clear a newer one's registration.
    if (instance == this) instance = nullptr;
}

std::string AssetBundlePathResolver::BundleCacheDirPath() {
    return Kestrel::KSUtils::getPersistentPathWrite(BundleSaveDirName);
}

void AssetBundlePathResolver::ClearCache() {
    namespace fs = Engine::FileSystem;
    const std::string cache = BundleCacheDirPath();
    if (!fs::FolderExists(cache)) return;
    // The folder is renamed before it is deleted, so a deletion that fails halfway leaves no
    // half-empty cache under the real name. A leftover of an earlier attempt is removed first to
    // free the name; if the move fails, the cache stays as it was.
    const std::string moved = cache + "D";
    if (fs::FolderExists(moved))
        if (auto status = fs::DeleteFolder(moved); !status) Engine::Log::Error(status.error());
    if (auto status = fs::Move(cache, moved); !status) {
        Engine::Log::Error(status.error());
        return;
    }
    if (auto status = fs::DeleteFolder(moved); !status) Engine::Log::Error(status.error());
    Engine::Log::Info("删除AB缓存目录：" + cache);
    // BundleCacheDir creates the folder just once per resolver, so it has to be put back here.
    if (auto status = fs::CreateFolders(cache); !status) Engine::Log::Error(status.error());
    // The held folder is the one just deleted.
    if (instance) instance->bundleCacheFolder_.reset();
}

const std::string& AssetBundlePathResolver::BundleCacheDir() {
    if (!bundleCacheDir_) {
        bundleCacheDir_ = BundleCacheDirPath();
        // Without the folder every cache write fails and says so; reads fall back to the package.
        if (auto made = Kestrel::KSUtils::CreateDirectory(*bundleCacheDir_); !made)
            Engine::Log::Error(made.error());
    }
    return *bundleCacheDir_;
}

const std::shared_ptr<const Engine::FolderHandle>& AssetBundlePathResolver::BundleCacheFolder() {
    if (!bundleCacheFolder_) {
        auto opened = Engine::FolderHandle::Open(BundleCacheDir());
        // A folder that could not be made was reported when it was made.
        bundleCacheFolder_ = opened ? std::move(opened).value() : nullptr;
    }
    return *bundleCacheFolder_;
}

std::string AssetBundlePathResolver::GetBundleSourceFile(std::string_view name, bool forRequest) const {
    if (forRequest) return PackagedBundleUrl(name);
    return Engine::Runtime::Get().GetPaths().applicationData + "/assets/" + BundleFileOf(name);
}

std::string AssetBundlePathResolver::PackagedBundleUrl(std::string_view name) {
    return Kestrel::KSUtils::getPackagedAssetsPath(BundleFileOf(name));
}

std::string AssetBundlePathResolver::ShortNameOf(std::string_view path) {
    // "UI/Main" becomes "ui\main".
    std::string name = LowerCase(path);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

std::string AssetBundlePathResolver::LowerCase(std::string_view text) {
    std::string lower(text);
    // Only the 26 ASCII capitals change, 'A' (65) becoming 'a' (97). Bytes of multi-byte
    // characters pass through, and the result does not depend on the locale.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower;
}

std::string AssetBundlePathResolver::BundleNameOf(std::string_view path) {
    // Hashing the short form gives "UI/Main" and "ui\main" the same bundle name.
    return HashUtil::Get(ShortNameOf(path)) + ".ab";
}

}  // namespace Zeph
