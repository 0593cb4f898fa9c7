#pragma once
// A requester's handle on one pooled request, through which it can cancel it.

#include <memory>

#include "data/bundles/ResourcePool.h"

namespace Zeph {

class KSResourceRequest {
public:
    KSResourceRequest(ResourcePool& pool, ResourcePool::Callback callback) {
        pool.request(std::move(callback), _loadInfo);
    }

    void cancelRequest() { _loadInfo->cancelLoad(); }

private:
    std::shared_ptr<LoadInfo> _loadInfo;
};

}  // namespace Zeph
