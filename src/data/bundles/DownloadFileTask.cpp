/*
 * Polls a request that the constructor obtains, and on the tick that finds it done saves the body
 * before calling the completion. The callback can therefore rely on the file being in place when
 * it is told so.
 */
#include "data/bundles/DownloadFileTask.h"

#include <filesystem>

#include "core/util/KSUtils.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace Zeph {

DownloadFileTask::DownloadFileTask(const DownloadParam& param, Completion completion,
                                   DownloadTask::Progress progress)
    : _downloadComplteCallback(std::move(completion)),
      _downloadProgressCallback(std::move(progress)),
      _www(DownloadTask::Get(param._url)),
      _saveFilePath(param._savePath) {}

bool DownloadFileTask::update(float /*deltaTime*/) {
    if (_downloadProgressCallback) _downloadProgressCallback(_www->Progress());
    if (!_www->IsDone()) return true;
    // A failed request short-circuits here, so Save never runs and a file already at that path
    // stays as it was.
    const bool saved = _www->error == Engine::HttpError::None && Save();
    // Moved to a local and cleared before the call, so a further update cannot report twice.
    if (const auto completion = std::move(_downloadComplteCallback)) {
        _downloadComplteCallback = nullptr;
        completion(*_www, saved);
    }
    return false;
}

bool DownloadFileTask::Save() const {
    if (!Engine::FileSystem::StaysInside(_saveFilePath)) {
        Engine::Log::Error("refused to save outside the persistent folder: " + _saveFilePath);
        return false;
    }
    // Replaced whole, so a kill midway never leaves a half package that looks complete.
    const std::string path = Kestrel::KSUtils::getPersistentPathWrite(_saveFilePath);
    auto made = Engine::FileSystem::CreateFolders(std::filesystem::path(path).parent_path());
    // A folder error is passed on as the write's result, so one check below covers both steps.
    auto written = made ? Engine::FileSystem::ReplaceAtomically(path, _www->bytes) : made;
    if (!written) Engine::Log::Error(written.error());
    return written.ok();
}

}  // namespace Zeph
