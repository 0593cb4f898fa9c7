#pragma once
// The result of an asynchronous URL read; it completes on the main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace Engine {

class UrlRequest : public AsyncOperation {
public:
    explicit UrlRequest(std::string requestUrl) : url(std::move(requestUrl)) {}

    const std::string url;
    // Filled when the read succeeds, before completion.
    std::vector<uint8_t> bytes;
};

}  // namespace Engine
