/*
 * Ties a widget to the language event by a token: OnCreated keeps what Add returns and OnDestroyed
 * gives it back to Remove, so an override of either must call the base.
 */
#include "ui/widgets/localization/LanguageFollower.h"

#include "data/localisation/LocalizationService.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

void LanguageFollower::OnCreated() {
    languageToken_ = LocalizationService::onLanguageChanged.Add([self = Engine::Ref<LanguageFollower>(this)] {
        LanguageFollower* follower = self.Get();
        // A change skipped here is made up for by the Refresh in OnEnabled.
        if (follower && follower->GetSceneObject().ActiveInHierarchy()) follower->Refresh();
    });
}

void LanguageFollower::OnDestroyed() {
    LocalizationService::onLanguageChanged.Remove(languageToken_);
}

}  // namespace Zeph
