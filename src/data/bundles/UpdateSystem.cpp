/*
 * Drives the resource update from the version file to the stored new version. startResCheck
 * fetches the file, parsing fills the list of packages, and the newer ones are downloaded one
 * after another, each checked before the next begins. After the last one a task takes over the
 * unpacking, and OnExtractComplete or OnExtractFailed picks up from there. The position in the
 * list and the bytes finished so far are shared by the download, progress and retry steps, so they
 * must change together. The player's answers come in through functions passed to the caller's
 * callbacks.
 */
#include "data/bundles/UpdateSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TaskSystem.h"
#include "core/util/KSUtils.h"
#include "data/bundles/AssetBundleSystem.h"
#include "data/bundles/CheckExtrackCompleteTask.h"
#include "data/bundles/DownloadFileTask.h"
#include "data/bundles/DownloadTask.h"
#include "data/bundles/PackageCheck.h"
#include "data/bundles/UpdateStaging.h"
#include "diagnostics/KSLogger.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Runtime.h"
#include "engine/xml/XmlDocument.h"

namespace Zeph {
namespace {

const char* const kUpdateState = "UPDATE_STATE";

std::string EnvironmentName(EServerEnv environment) {
    return environment == EServerEnv::Dev ? "Dev" : "Prd";
}

// The platform's plain local date and time, which also keeps every fetch of the version file fresh.
std::string NowText() {
    const auto f = Kestrel::KSUtils::getNowLocalTime().Split();
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute,
                       f.second);
}

// The whole text must be a number of zero or more: "1024" gives 1024, while "", "-1", "12K" and a
// value too large for 64 bits give nothing.
std::optional<int64_t> Size(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

void UpdateSystem::init() {
    const std::string& root = Engine::Runtime::Get().GetPaths().persistentData;
    if (root.empty()) return;
    // A failed recovery is logged and start-up goes on.
    if (auto recovered = UpdateStaging::Recover(root); !recovered) Engine::Log::Error(recovered.error());
}

void UpdateSystem::loadUpdateNeedConfig() {
    // No table is needed before the update: its prompts carry their own texts.
}

void UpdateSystem::startResCheck(ResUpdateCallbacks callbacks) {
    _resUpdateCallbacks = std::move(callbacks);
    const auto& setup = ZephConfig::setupConfig;
    const std::string platform = setup && setup->platform ? *setup->platform : std::string();
    // Without a setup the production environment is used.
    const EServerEnv environment = setup ? setup->serverEnv : EServerEnv::Prd;
    _resUrl = "https://" + ZephConfig::ossBucket + "." + ZephConfig::ossEndpoint + "/" + platform + "/" +
              EnvironmentName(environment) + "/Update/";
    fetchResInfoFile();
}

void UpdateSystem::fetchResInfoFile() {
    // The empty save path keeps the answer in memory, where the callback parses it.
    const DownloadParam param{_resUrl + std::string(_resInfoFileName) + "?" + NowText(), ""};
    TaskSystem::Get().addTask(std::make_shared<DownloadTask>(
        param, [this](Engine::HttpRequest& request) { downloadResInfoFileCallback(request); }, nullptr,
        ZephConfig::hotUpdateVersionFileLimit));
}

void UpdateSystem::downloadResInfoFileCallback(Engine::HttpRequest& request) {
    if (request.error != Engine::HttpError::None) {
        versionFileFailed(request.ErrorText());
        return;
    }
    // A view into the request's bytes, valid only while the request lives; parsing keeps copies of
    // what it needs.
    const std::string_view text(reinterpret_cast<const char*>(request.bytes.data()), request.bytes.size());
    if (auto parsed = parseResVersion(text); !parsed) {
        versionFileFailed(std::string(_resInfoFileName) + ": " + parsed.error());
        return;
    }
    // When the app itself is too old, no package is considered.
    if (parseNeedUpdateApp()) return;
    parseNeedDownload();
}

void UpdateSystem::versionFileFailed(const std::string& reason) {
    // The caller decides when to try again: it gets a function that fetches the file anew, and
    // nothing is retried until it is called.
    if (_resUpdateCallbacks && _resUpdateCallbacks->_downloadResVersionInfoFileFailCallback)
        _resUpdateCallbacks->_downloadResVersionInfoFileFailCallback([this] { fetchResInfoFile(); });
    Kestrel::KSLogger::LogError(reason);
}

// Reads the target version from "curVer" and takes the children of every other element as
// packages. Results gather in locals and reach the members only at the end, so an error return
// leaves the members as they were.
Engine::Status UpdateSystem::parseResVersion(std::string_view text) {
    auto document = Engine::XmlDocument::Parse(text);
    if (!document) return Engine::Error{document.error()};
    std::optional<std::string> target;
    std::vector<VersionInfo> entries;
    for (const Engine::XmlElement& child : document->Root().Children()) {
        if (child.Name() == "curVer") {
            // A malformed target refuses the whole file.
            target = CanonicalVersion(child.Text());
            if (!target)
                return Engine::Error{"target version '" + std::string(child.Text()) + "' is not a.b.c.d"};
            continue;
        }
        for (const Engine::XmlElement& entry : child.Children()) {
            const std::string_view ver = entry.Attribute("ver").value_or("");
            // Such a version packs to nothing newer, so it is never downloaded: the entry alone drops.
            if (std::count(ver.begin(), ver.end(), '.') < 3) {
                Engine::Log::Warning(std::string(_resInfoFileName) + ": package version '" +
                                     std::string(ver) + "' has fewer than four parts and is skipped");
                continue;
            }
            const auto version = CanonicalVersion(ver);
            if (!version) return Engine::Error{"package version '" + std::string(ver) + "' is not a.b.c.d"};
            const auto sizeText = entry.Attribute("size");
            // A missing size counts as 0 and is accepted; one that is present but unreadable fails
            // the file.
            const auto size = sizeText ? Size(*sizeText) : std::optional<int64_t>(0);
            if (!size)
                return Engine::Error{"package size '" + std::string(*sizeText) + "' is not a byte count"};
            std::string_view check = entry.Attribute("check").value_or("");
            // A text that is no digest cannot vouch for anything; a digest is always checked.
            if (!PackageCheck::WellFormed(check)) {
                Engine::Log::Warning(std::string(_resInfoFileName) + ": the check '" + std::string(check) +
                                     "' of package " + *version +
                                     " is no MD5 or SHA-256 digest and is unused");
                check = {};
            }
            entries.push_back({*version, *size, std::string(check)});
        }
    }
    // Only a file read whole counts, so a retry after a damaged one starts from nothing.
    if (target) _tarResVer = *target;
    for (const VersionInfo& entry : entries) {
        Kestrel::KSLogger::Log(fmt::format("版本={0}，大小={1}", entry._version, entry._size));
        _resVerList.push_back(entry);
    }
    return Engine::Ok();
}

bool UpdateSystem::parseNeedUpdateApp() {
    if (getResVerFromLocal() >= getVerFromString(getShortVerFromLongVer(_tarResVer) + ".0")) return false;
    if (_resUpdateCallbacks && _resUpdateCallbacks->_upgradeAppCallback)
        _resUpdateCallbacks->_upgradeAppCallback();
    // True even when no callback is set, so the resource update stops either way.
    return true;
}

void UpdateSystem::parseNeedDownload() {
    downloadTotalSize = 0;
    const uint64_t current = getVerFromString(ResourceVersion());
    for (const VersionInfo& entry : _resVerList) {
        if (getVerFromString(entry._version) <= current) continue;
        _needDownloadList.push_back(entry);
        downloadTotalSize += entry._size;
    }
    // Nothing newer: the update ends at once, without a question or a download.
    if (_needDownloadList.empty()) {
        updateResComplte();
        return;
    }
    Kestrel::Game::Notify(kUpdateState, EUpdateState::Download);
    if (_resUpdateCallbacks && _resUpdateCallbacks->_requestDownloadResCallback)
        _resUpdateCallbacks->_requestDownloadResCallback(static_cast<float>(downloadTotalSize),
                                                         [this](bool go) { downloadUpdateResources(go); });
}

// Starts the package at the current position. The position moves only after a package has passed
// its checks, so calling this again after a failure repeats that package alone.
void UpdateSystem::downloadUpdateResources(bool go) {
    if (!go || _curDownload >= _needDownloadList.size()) return;
    const std::string& version = _needDownloadList[_curDownload]._version;
    // UpdateStaging looks for the package at "Download/" + version + "/package.zip", so the save
    // path must match that.
    const DownloadParam param{_resUrl + version + "/" + std::string(_packageName),
                              "Download/" + version + "/" + std::string(_packageName)};
    Kestrel::KSLogger::Log("下载 " + param._url);
    TaskSystem::Get().addTask(std::make_shared<DownloadFileTask>(
        param,
        [this](Engine::HttpRequest& request, bool saved) { downloadUpdatePackageCallback(request, saved); },
        [this](float progress) { downloadSingleResProgressCallback(progress); }));
}

void UpdateSystem::downloadSingleResProgressCallback(float progress) {
    if (!_resUpdateCallbacks || !_resUpdateCallbacks->_downloadResourceProgress) return;
    // Packages without sizes can add up to 0, which cannot be divided by; the progress is then
    // reported as complete.
    if (downloadTotalSize <= 0) {
        _resUpdateCallbacks->_downloadResourceProgress(1.0f);
        return;
    }
    // The current package's share is weighted by its size. With sizes 30 and 70, the second
    // package at 0.5 gives (35 + 30) / 100 = 0.65.
    const double part = std::clamp(static_cast<double>(progress), 0.0, 1.0) *
                        static_cast<double>(_needDownloadList[_curDownload]._size);
    _resUpdateCallbacks->_downloadResourceProgress(static_cast<float>(
        (part + static_cast<double>(downloadCurSize)) / static_cast<double>(downloadTotalSize)));
}

void UpdateSystem::downloadUpdatePackageCallback(Engine::HttpRequest& request, bool saved) {
    // The reference stays valid here because the list does not change while packages download.
    const VersionInfo& entry = _needDownloadList[_curDownload];
    if (request.error != Engine::HttpError::None) {
        Kestrel::KSLogger::LogError("package " + entry._version + " not downloaded: " + request.ErrorText());
        packageFailed(false);
        return;
    }
    if (!saved) {
        Kestrel::KSLogger::LogError("package " + entry._version + " could not be saved");
        packageFailed(false);
        return;
    }
    // Checked against the received bytes before anything is unpacked, so a damaged package leads
    // to a new download rather than to a failed extraction.
    if (!PackageCheck::Matches(entry._check, request.bytes)) {
        Kestrel::KSLogger::LogError("package " + entry._version + " does not match its check " +
                                    entry._check);
        packageFailed(false);
        return;
    }
    // Counted only once the package is accepted; a failed attempt would otherwise push the
    // progress past its true value.
    downloadCurSize += entry._size;
    // The position stays on the last package instead of running past the end, since the progress
    // step indexes the list with it.
    if (_curDownload + 1 >= _needDownloadList.size()) {
        extractPackages();
        return;
    }
    ++_curDownload;
    downloadUpdateResources(true);
}

// Asks whether to try again. Without `restart` the packages already accepted are kept and the
// current one is fetched again; with it everything is fetched anew.
void UpdateSystem::packageFailed(bool restart) {
    if (!_resUpdateCallbacks || !_resUpdateCallbacks->_downloadResFailCallback) return;
    _resUpdateCallbacks->_downloadResFailCallback([this, restart](bool go) {
        // Done only after a yes, and before the download below. The position and the byte count go
        // back to zero together, or the progress would count the old packages twice.
        if (go && restart) {
            deleteDownloadPackage();
            _curDownload = 0;
            downloadCurSize = 0;
        }
        downloadUpdateResources(go);
    });
}

void UpdateSystem::extractPackages() {
    Kestrel::KSLogger::Log("解压下载包");
    // The task gets its own copy of the versions, in list order, which is the order in which they
    // overwrite each other.
    std::vector<std::string> versions;
    for (const VersionInfo& entry : _needDownloadList) versions.push_back(entry._version);
    TaskSystem::Get().addTask(std::make_shared<CheckExtrackCompleteTask>(*this, std::move(versions)));
}

void UpdateSystem::OnExtractComplete() {
    Kestrel::Game::Notify(kUpdateState, EUpdateState::Complete);
    // The list cannot be empty here, as unpacking starts only after a package was downloaded. The
    // reference outlasts the deletion below, which removes folders but no list entries.
    const std::string& latest = _needDownloadList.back()._version;
    Kestrel::KSLogger::Log("解压完成，最新版本 " + latest);
    // Stored before the packages are deleted: a kill in between leaves spare folders behind, not
    // an update that must run again.
    ResourceVersion(latest);
    deleteDownloadPackage();
    updateResComplte();
    // Comes last, when the new files are in place and their version is stored.
    if (AssetBundleSystem* bundles = AssetBundleSystem::Instance()) bundles->init();
}

void UpdateSystem::OnExtractFailed(const std::string& reason) {
    Kestrel::KSLogger::LogError(reason);
    // A failed extraction does not tell which package is to blame, so all of them are dropped and
    // fetched again.
    packageFailed(true);
}

void UpdateSystem::deleteDownloadPackage() {
    Kestrel::KSLogger::Log("删除下载文件");
    for (const VersionInfo& entry : _needDownloadList) {
        const std::string folder = "Download/" + entry._version;
        const std::string path = Kestrel::KSUtils::getPersistentPathWrite(folder);
        // The folder is deleted with all it holds, so a path that would leave the persistent
        // folder is skipped, as is one that does not exist. A failed deletion is logged and the
        // others still go.
        if (!Engine::FileSystem::StaysInside(folder) || !Engine::FileSystem::FolderExists(path)) continue;
        if (auto deleted = Engine::FileSystem::DeleteFolder(path); !deleted)
            Engine::Log::Error(deleted.error());
    }
}

void UpdateSystem::updateResComplte() {
    Kestrel::KSLogger::Log("更新完成");
    if (!_resUpdateCallbacks || !_resUpdateCallbacks->_downloadCompteCallback) return;
    // Taken out of the member before the call, so completion is reported once and a callback that
    // starts a new check can set new callbacks without destroying the one that is running. The
    // reset is needed because a moved-from optional still counts as filled.
    const auto callbacks = std::move(_resUpdateCallbacks);
    _resUpdateCallbacks.reset();
    callbacks->_downloadCompteCallback();
}

void UpdateSystem::fixError() {
    // A failed deletion is only logged; the notification goes out either way.
    if (auto deleted = Engine::Runtime::Get().GetPrefs().DeleteKey(kResourceVersionKey); !deleted)
        Engine::Log::Error(deleted.error());
    Kestrel::Game::Notify("XXX");
}

}  // namespace Zeph
