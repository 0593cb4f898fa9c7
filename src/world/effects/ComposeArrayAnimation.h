#pragma once
// A flip-book that plays its frames twice, the second pass ending on its own closing frames instead.

#include <memory>
#include <vector>

#include "world/effects/SpriteArrayAnimation.h"

namespace Zeph {

class ComposeArrayAnimation final : public SpriteArrayAnimation {
public:
    // Template fields: the flip-book's and addtitionArr.
    static const Engine::ClassInfo& StaticClass();

    // Frames a, b, c with the closing frame x play a, b, c, a, b, x. A renderer the template does not
    // name is the object's own.
    void OnCreated() override;

    std::vector<std::shared_ptr<Engine::Texture>> addtitionArr;
};

}  // namespace Zeph
