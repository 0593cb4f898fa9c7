#pragma once
// A GET whose body is saved below the persistent data path once it arrived whole: progress on every
// tick, the last one included, then the completion once with the request and whether the file was
// written. A body that cannot be written is never reported as saved.

#include <functional>
#include <string>

#include "data/bundles/DownloadTask.h"

namespace Zeph {

class DownloadFileTask : public Kestrel::KSTask {
public:
    using Completion = std::function<void(Engine::HttpRequest&, bool saved)>;

    DownloadFileTask(const DownloadParam& param, Completion completion, DownloadTask::Progress progress);
    bool update(float deltaTime) override;

private:
    bool Save() const;

    Completion _downloadComplteCallback;
    DownloadTask::Progress _downloadProgressCallback;
    std::shared_ptr<Engine::HttpRequest> _www;
    std::string _saveFilePath;
};

}  // namespace Zeph
