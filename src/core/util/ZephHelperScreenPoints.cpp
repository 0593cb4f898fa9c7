// World points on the widget reference screen, and opening a folder in the desktop's file browser.

#include "core/scenes/SceneLoader.h"
#include "core/util/ZephHelper.h"
#include "engine/log/Log.h"
#include "engine/physics/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/thread/WorkerPool.h"

namespace Zeph {

Engine::Vector3 ZephHelper::WorldPosToWidgetPos(const Engine::Vector3& pos) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return Engine::Vector3::Zero();
    const Engine::Vector3 s = camera->WorldToScreenPoint(pos);
    const Engine::Resolution screen = Engine::Runtime::Get().GetPlatform().ScreenSize();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float dx = s.x - static_cast<float>(screen.width / 2), dy = s.y - static_cast<float>(screen.height / 2);
    const bool landscape =
        !SceneLoader::haveInstance() || SceneLoader::Get().SceenState == ScreenState::Horizontal;
    const float across = landscape ? 1334.0f : 750.0f, up = landscape ? 750.0f : 1334.0f;
    return {w > 0 ? across * dx / w : 0.0f, h > 0 ? up * dy / h : 0.0f, s.z};
}

void ZephHelper::OpenDirectory(const std::string& path) {
    Engine::Log::Info("OpenDirectory: " + path);
    // The shell call can block on the file browser; the platform hands it the path as one argument.
    Engine::Runtime::Get().GetWorkers().Submit([path] { Engine::Runtime::Get().GetPlatform().OpenFolder(path); });
}

}  // namespace Zeph
