#pragma once
// HTTPS GETs: the body kept in memory, progress while it arrives, network and HTTP failures told apart.
// Only "https://" is spoken, and certificates are always checked. Redirects are followed only on the
// host and port asked; one elsewhere fails the request, and is logged.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/WorkerPool.h"

namespace Engine {

struct HttpOptions {
    // Certificates the server's chain must lead to; empty for the system's store.
    std::string caFile;
    long connectTimeoutSeconds = 15;
    // A transfer slower than `lowSpeedBytesPerSecond` for `stallSeconds` is a network error.
    long lowSpeedBytesPerSecond = 1;
    long stallSeconds = 30;
    // A transfer that takes longer, redirects included, is a network error; 0 sets no limit.
    long totalSeconds = 0;
    // A longer body is a network error rather than an unbounded allocation; one that announces its
    // length fails before anything of it is received.
    uint64_t maxBytes = uint64_t{1} << 30;
};

// The outcome of one blocking transfer.
struct HttpResponse {
    long status = 0;
    HttpError error = HttpError::None;
    std::string errorText;  // empty on success
    std::vector<uint8_t> bytes;
};

class HttpClient {
public:
    // Fraction of the body received so far, 0 while its size is unknown.
    using Progress = std::function<void(float)>;

    // The URL with every byte of its query that is not unreserved, '=' or '&' percent-encoded, so query
    // values (a date and time with spaces, say) travel as they are.
    static std::string EscapeQuery(std::string_view url);

    // Blocking, on the calling thread; a set cancel flag ends the transfer as a network error.
    static HttpResponse Fetch(const std::string& url, const HttpOptions& options, const Progress& progress,
                              const std::atomic<bool>* cancel);

    // The transfer runs on a worker; progress and completion reach the request on the main thread.
    static std::shared_ptr<HttpRequest> Get(std::string_view url, const HttpOptions& options,
                                            WorkerPool& workers, MainThreadQueue& mainQueue);
};

}  // namespace Engine
