#pragma once
// An HTTPS GET under way; it completes on the main thread. Dropping the last handle cancels the transfer.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace Engine {

// Why a request failed: the transfer itself (no connection, a refused certificate, a cut-off body, a
// body over the limit), or an answer from the server outside 2xx.
enum class HttpError : uint8_t { None, Network, Http };

class HttpRequest : public AsyncOperation {
public:
    explicit HttpRequest(std::string requestUrl) : url(std::move(requestUrl)) {}
    ~HttpRequest() override { cancelled_->store(true); }
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // As sent, with its query escaped.
    const std::string url;
    // Set before completion.
    std::vector<uint8_t> bytes;
    long status = 0;
    HttpError error = HttpError::None;

    bool IsNetworkError() const { return error == HttpError::Network; }
    bool IsHttpError() const { return error == HttpError::Http; }

    // Read by the transfer, which may outlive this handle by a moment.
    std::shared_ptr<std::atomic<bool>> CancelFlag() const { return cancelled_; }

private:
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Engine
