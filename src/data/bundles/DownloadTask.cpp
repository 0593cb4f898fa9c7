/*
 * Obtains an HTTP request at construction and polls it from update, returning true while it is
 * pending and false once it is done. Get is static, so DownloadFileTask builds its request with
 * the same limits.
 */
#include "data/bundles/DownloadTask.h"

#include "core/startup/ZephConfig.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

DownloadTask::DownloadTask(const DownloadParam& param, Completion completion, Progress progress,
                           uint64_t maxBytes)
    : _downloadComplteCallback(std::move(completion)),
      _downloadProgressCallback(std::move(progress)),
      _www(Get(param._url, maxBytes)) {}

std::shared_ptr<Engine::HttpRequest> DownloadTask::Get(const std::string& url, uint64_t maxBytes) {
    Engine::HttpOptions options;
    options.caFile = ZephConfig::ossCaFile;
    options.maxBytes = maxBytes;
    options.totalSeconds = ZephConfig::hotUpdateTimeLimit;
    options.lowSpeedBytesPerSecond = ZephConfig::hotUpdateLowSpeed;
    options.stallSeconds = ZephConfig::hotUpdateLowSpeedTime;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    return Engine::HttpClient::Get(url, options, runtime.GetWorkers(), runtime.GetMainQueue());
}

bool DownloadTask::update(float /*deltaTime*/) {
    if (!_www->IsDone()) {
        // Reported only while pending: the tick that finds the request done goes straight to the
        // completion, whereas DownloadFileTask reports progress on that tick too.
        if (_downloadProgressCallback) _downloadProgressCallback(_www->Progress());
        return true;
    }
    if (const auto completion = std::move(_downloadComplteCallback)) {
        _downloadComplteCallback = nullptr;
        // Runs for failed requests as well, so the callback has to look at the request's error
        // itself.
        completion(*_www);
    }
    return false;
}

}  // namespace Zeph
