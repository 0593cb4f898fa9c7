#include "core/util/TweenReplayer.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweener.h"

namespace Kestrel {

void TweenReplayer::OnEnabled() {
    // A tween played once turns itself off at its end.
    for (Engine::Tweener* tween : GetSceneObject().GetComponents<Engine::Tweener>()) {
        if (tween->Enabled()) continue;
        tween->ResetToBeginning();
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

}  // namespace Kestrel
