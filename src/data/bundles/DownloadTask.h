#pragma once
// A GET ticked by the task ticker: progress on every tick until the request is done, then its completion
// once.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/tasks/KSTask.h"
#include "data/bundles/UpdateRecords.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"

namespace Zeph {

class DownloadTask : public Kestrel::KSTask {
public:
    using Completion = std::function<void(Engine::HttpRequest&)>;
    using Progress = std::function<void(float)>;

    // A body longer than `maxBytes` fails the request before more of it is held.
    DownloadTask(const DownloadParam& param, Completion completion, Progress progress,
                 uint64_t maxBytes = Engine::HttpOptions{}.maxBytes);
    bool update(float deltaTime) override;

    // With the storage's settings: its certificates (else the system's store), the time a download may
    // take and the lowest speed it must keep.
    static std::shared_ptr<Engine::HttpRequest> Get(const std::string& url,
                                                    uint64_t maxBytes = Engine::HttpOptions{}.maxBytes);

protected:
    Completion _downloadComplteCallback;
    Progress _downloadProgressCallback;
    std::shared_ptr<Engine::HttpRequest> _www;
};

}  // namespace Zeph
