#pragma once
// The entry object of this game: the framework's entry object plus the sound and pool parents, the
// mouse cursors and the debug toggles.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/Main.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Zeph {

class ZephMain final : public Kestrel::Main {
public:
    static const Engine::ClassInfo& StaticClass();  // template fields: gameType, cursors

    void OnCreated() override;
    void OnFrame() override;
    // An empty hook.
    void PartialUpdate() {}

    // Element 0: the normal cursor; element 1: the cursor while the left button is held.
    std::vector<std::shared_ptr<Engine::Texture>> cursors;
    inline static Engine::Ref<Engine::Transform> audioParent;  // the scene object "Audio"
    inline static Engine::Ref<Engine::Transform> goParent;     // the scene object "GoCache"
    int32_t lastTouchCount = 0;

protected:
    std::unique_ptr<Kestrel::Game> CreateGame(const std::string& type) override;

private:
    void SetCursor(size_t index);
    void DebugToggle();
};

}  // namespace Zeph
