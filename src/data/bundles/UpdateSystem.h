#pragma once
// The resource hot update: fetches the version file from the storage, downloads one package per version
// newer than the device's resources, unpacks them all on a worker, stores the new resource version and
// has the bundle system read its dependency file again. It talks to its caller only through the
// callbacks of startResCheck. Every update ends in the completion callback or in one of the failure
// callbacks with its retry; damaged input from the server is such a failure, never a hang or a success.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/loop/GameSubSystem.h"
#include "core/util/SingletonNewFirst.h"
#include "data/bundles/UpdateRecords.h"
#include "engine/core/Result.h"

namespace Engine {
class HttpRequest;
}

namespace Zeph {

class UpdateSystem final : public Kestrel::SingletonNewFirst<UpdateSystem>, public Kestrel::GameSubSystem {
public:
    static constexpr std::string_view _packageName = "package.zip";
    static constexpr std::string_view _resInfoFileName = "ResVer.xml";
    static constexpr std::string_view kResourceVersionKey = "ResourceVersion";

    // Finishes or drops a switch of resources that an earlier run left midway, before any bundle is read.
    void init() override;

    void loadUpdateNeedConfig();
    void startResCheck(ResUpdateCallbacks callbacks);
    void downloadUpdateResources(bool go);
    void fixError();

    // The device's resource version: the stored one, or the application's when that is newer (the
    // downloaded resources are then deleted). Written back.
    static std::string ResourceVersion();
    static void ResourceVersion(const std::string& version);

    // (a << 52) | (b << 40) | (c << 28) | d; a fifth part is ignored. Anything else gives 0 and a log line.
    static uint64_t getVerFromString(std::string_view text);
    static std::string getStrVerFromUInt64(uint64_t version);
    static std::string getShortVerFromLongVer(std::string_view version);
    static uint64_t getResVerFromLocal();
    static void delOldResource();
    // The canonical text of a version that has exactly four decimal parts, each small enough to pack
    // exactly; none otherwise.
    static std::optional<std::string> CanonicalVersion(std::string_view text);

    // Reads the version file's text into the target version and the package list.
    Engine::Status parseResVersion(std::string_view text);

    // From the unpacking task, on the main thread.
    void OnExtractComplete();
    void OnExtractFailed(const std::string& reason);

    const std::vector<VersionInfo>& resVerList() const { return _resVerList; }

    int64_t downloadTotalSize = 0;
    int64_t downloadCurSize = 0;

private:
    void fetchResInfoFile();
    void downloadResInfoFileCallback(Engine::HttpRequest& request);
    bool parseNeedUpdateApp();
    void parseNeedDownload();
    void downloadSingleResProgressCallback(float progress);
    void downloadUpdatePackageCallback(Engine::HttpRequest& request, bool saved);
    void extractPackages();
    void deleteDownloadPackage();
    void updateResComplte();
    // The version file could not be used: the caller hears of it with a retry of the fetch.
    void versionFileFailed(const std::string& reason);
    // A package could not be used: the caller may retry; a retry after a failed unpacking fetches every
    // package again.
    void packageFailed(bool restart);

    std::string _resUrl;
    std::string _tarResVer = "0.0.0.2";
    std::vector<VersionInfo> _resVerList;
    std::vector<VersionInfo> _needDownloadList;
    size_t _curDownload = 0;
    std::optional<ResUpdateCallbacks> _resUpdateCallbacks;
};

}  // namespace Zeph
