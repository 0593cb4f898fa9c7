#pragma once
// The one door through which the game asks for a resource by path, relative to the bundle root, with
// '/' or '\' and in any letter case. Because bundles go by reference tracking while the engine's
// loaded assets do not, it also has the engine free unused assets after many synchronous loads or after
// a while. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/AssetBundleLoader.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zeph {

class ResourceMgr {
public:
    static constexpr std::string_view RES_FOR_AB_PATH = "Assets\\Main\\AB\\";

    // Null for an unknown bundle, or before the bundle system exists.
    static std::shared_ptr<AssetBundleInfo> LoadSync(std::string_view path);
    static std::shared_ptr<AssetBundleLoader> LoadAsync(std::string_view path,
                                                        LoadAssetCompleteHandler handler);
    // A live copy of the path's object template that keeps its bundle loaded, renamed unless `name` is
    // empty, and placed at the parent's origin with scale one when a parent is given.
    static Engine::SceneObject* GetSceneObject(std::string_view path, Engine::Transform* parent = nullptr,
                                               std::string_view name = {}, bool active = true);
    static void UnloadUnusedAssets();
    // Restarts the count and the clock of the periodic freeing without freeing anything.
    static void ResetUnloadRes();
    // False when there is no loader or it has no handlers left.
    static bool CancelLoad(const std::shared_ptr<AssetBundleLoader>& loader,
                           const LoadAssetCompleteHandler& handler);

private:
    static bool SystemReady();
    static double Now();
    // The time of the first use, then of the last clear.
    static double ClearTime();

    inline static int _loadABCount = 0;
    inline static std::optional<double> _clearTime;
};

}  // namespace Zeph
