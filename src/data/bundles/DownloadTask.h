#pragma once
// A GET ticked by the task ticker: progress on every tick until the request is done, then its completion
// once.

#include <functional>
#include <memory>

#include "core/tasks/KSTask.h"
#include "data/bundles/UpdateRecords.h"
#include "engine/net/HttpRequest.h"

namespace Zeph {

class DownloadTask : public Kestrel::KSTask {
public:
    using Completion = std::function<void(Engine::HttpRequest&)>;
    using Progress = std::function<void(float)>;

    DownloadTask(const DownloadParam& param, Completion completion, Progress progress);
    bool update(float deltaTime) override;

    // The storage's certificates: the setting, else the system's store.
    static std::shared_ptr<Engine::HttpRequest> Get(const std::string& url);

protected:
    Completion _downloadComplteCallback;
    Progress _downloadProgressCallback;
    std::shared_ptr<Engine::HttpRequest> _www;
};

}  // namespace Zeph
