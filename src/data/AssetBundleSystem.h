#pragma once
// The bundle system of the game loop: reads the bundle dependency file at init and then calls its
// completion callback once.

#include <functional>

#include "core/GameSubSystem.h"

namespace Zeph {

class AssetBundleSystem final : public Kestrel::GameSubSystem {
public:
    AssetBundleSystem();
    ~AssetBundleSystem() override;

    static AssetBundleSystem* Instance() { return instance_; }

    // Called once when the dependency file has been read (or could not be).
    void setInitCallback(std::function<void()> callback) { _initCallback = std::move(callback); }

private:
    inline static AssetBundleSystem* instance_ = nullptr;
    std::function<void()> _initCallback;
};

}  // namespace Zeph
