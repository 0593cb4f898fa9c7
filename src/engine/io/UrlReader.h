#pragma once
// Reads the bytes behind a URL:
//   file:///absolute/path
//   jar:file:///package!/assets/suffix  -> package/assets/suffix when the package is a folder, or the
//                                          entry assets/suffix when it is a zip file
// A suffix may not leave the package (no "..", not absolute), nor may a link in a folder package lead
// out of its assets folder. Only regular files are read, and none larger than a whole read may take.
// Zip packages stay open for later reads.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/UrlRequest.h"
#include "engine/io/ZipArchive.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/WorkerPool.h"

namespace Engine {

class UrlReader {
public:
    // Any thread.
    Result<std::vector<uint8_t>> Read(std::string_view url);

    // The read runs on a worker; the request completes when the main thread next drains the queue. The
    // reader and the queue must outlive the pool's pending jobs.
    std::shared_ptr<UrlRequest> ReadAsync(std::string url, WorkerPool& workers, MainThreadQueue& mainQueue);

private:
    Result<std::shared_ptr<ZipArchive>> Archive(const std::string& path);

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<ZipArchive>> archives_;
};

}  // namespace Engine
