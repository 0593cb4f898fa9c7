#pragma once
// The pool of the speech bubble shown over characters; its user parents each take to the head. The
// bubble's canvas texts follow the dialogue font of the current language.

#include "data/resources/GoCache.h"

namespace Zeph {

class GoCacheBubbleDialog final : public GoCache {
public:
    GoCacheBubbleDialog() { path = "Animation\\UI\\BubbleDialog\\BubbleDialog.template"; }

    Engine::SceneObject* GetGo() override;
    void CreateTemplate() override;
    // Gives every canvas text of the template, inactive ones included, the dialogue font: copies made
    // afterwards take it, copies made before keep theirs.
    void ChangeTextFont();
};

}  // namespace Zeph
