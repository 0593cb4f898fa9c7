#include "core/loop/GameComponents.h"

#include "core/scenes/GameManager.h"
#include "core/startup/UIAnimationLogo.h"
#include "core/util/AutoHide.h"
#include "core/util/DestroySelf.h"
#include "core/util/ObjectRenderQuality.h"
#include "core/util/TweenReplayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "story/GameFacade.h"
#include "story/maps/BusBg.h"
#include "story/maps/DreamBubble.h"
#include "story/maps/InteractiveEntrance.h"
#include "story/maps/InteractiveObjectAlpha.h"
#include "story/maps/InteractiveObjectTip.h"
#include "story/maps/InteractiveRoleObject.h"
#include "story/maps/Map.h"
#include "story/maps/MapCycle.h"
#include "story/maps/MapObjMono.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/maps/ZephSpriteCycle.h"
#include "story/maps/ZephSpriteCycleParallax.h"
#include "ui/UIBase.h"
#include "ui/UIFloatTip.h"
#include "ui/UIGlobalTip.h"
#include "ui/UIMain.h"
#include "ui/UIScreenMask.h"
#include "ui/focus/UIInteractive.h"
#include "world/characters/Bus.h"
#include "world/characters/CardCharacter.h"
#include "world/characters/ControllableRole.h"
#include "world/characters/Passerby.h"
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
    components.Register<EntranceEvent>();
    components.Register<RoleObjectEvent>("Zeph.RoleObjectEvent");
    components.Register<ObjectTipEvent>();
    components.Register<ObjectAlphaEvent>("Zeph.ObjectAlphaEvent");
    components.Register<TreeAlphaEvent>("Zeph.TreeAlphaEvent");
    components.Register<SceneTriggerEvent>("Zeph.SceneTriggerEvent");
    components.Register<UIBase>();
    components.Register<UIFloatTip>();
    components.Register<UIMain>();
    components.Register<UIGlobalTip>();
    components.Register<UIInteractive>();
    components.Register<UIAnimationLogo>();
    components.Register<UIScreenMask>();
    components.Register<Character>();
    components.Register<ObjectCharacter>();
    components.Register<CardCharacter>();
    components.Register<RoleCharacter>();
    components.Register<ControllableRole>();
    components.Register<Passerby>();
    components.Register<Bus>();
    components.Register<Map>();
    components.Register<MapObjMono>();
    components.Register<MapCycle>();
    components.Register<BusBg>();
    components.Register<DreamBubble>();
    components.Register<ZephSpriteCycle>();
    components.Register<ZephSpriteCycleParallax>();
    // The engine has no registration of its own for the map animators yet.
}

}  // namespace Zeph
