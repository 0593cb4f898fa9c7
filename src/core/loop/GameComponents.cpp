#include "core/loop/GameComponents.h"

#include "core/scenes/GameManager.h"
#include "core/util/AutoHide.h"
#include "core/util/DestroySelf.h"
#include "core/util/ObjectRenderQuality.h"
#include "core/util/TweenReplayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "story/GameFacade.h"
#include "world/effects/ParticleSize.h"

namespace Zeph {

void RegisterGameComponents(Engine::ComponentRegistry& components) {
    components.Register<Kestrel::DestroySelf>();
    components.Register<Kestrel::AutoHide>();
    components.Register<Kestrel::ObjectRenderQuality>();
    components.Register<Kestrel::TweenReplayer>("Kestrel.TweenReplayer");
    components.Register<GameManager>();
    components.Register<GameFacade>("Zeph.GameFacade");
    components.Register<ParticleSize>();
}

}  // namespace Zeph
