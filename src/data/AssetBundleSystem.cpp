/*
 * The instance built last is the global one; destruction clears only its own registration.
 */
#include "data/AssetBundleSystem.h"

namespace Zeph {

AssetBundleSystem::AssetBundleSystem() { instance_ = this; }

AssetBundleSystem::~AssetBundleSystem() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace Zeph
