/*
 * Builds the whole play list once, at creation, by rewriting the inherited spriteArr; nothing here
 * plays it.
 */
#include "world/effects/ComposeArrayAnimation.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& ComposeArrayAnimation::StaticClass() {
    static const auto info = Engine::ComponentClass<ComposeArrayAnimation>("Zeph.ComposeArrayAnimation")
                                 .Base<SpriteArrayAnimation>()
                                 .Field<&ComposeArrayAnimation::addtitionArr>("addtitionArr")
                                 .Build();
    return *info;
}

void ComposeArrayAnimation::OnCreated() {
    // Built in a separate vector, since a vector may not insert a range of its own elements into
    // itself.
    std::vector<std::shared_ptr<Engine::Texture>> frames = spriteArr;
    frames.insert(frames.end(), spriteArr.begin(), spriteArr.end());
    // More closing frames than the two passes hold: the last of them fill it.
    const auto n = static_cast<std::ptrdiff_t>(std::min(addtitionArr.size(), frames.size()));
    // With 2 frames and 5 closing ones n is 4, and the last four closing frames replace both
    // passes. Without closing frames n is 0 and both passes stay whole.
    std::copy(addtitionArr.end() - n, addtitionArr.end(), frames.end() - n);
    spriteArr = std::move(frames);
    if (!spriteRenderer) spriteRenderer = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
}

}  // namespace Zeph
