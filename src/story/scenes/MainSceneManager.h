#pragma once
// The title scene's manager: the theme song, the input service and the title menu on every visit.

#include "core/scenes/SceneManager.h"

namespace Zeph {

class MainSceneManager final : public SceneManager {
public:
    void Init() override;
    void ShutDown() override;
};

}  // namespace Zeph
