#pragma once
// A widget's look that follows the language: redrawn on every enable and, while its object is active in
// the hierarchy, on every language change, listening from its creation to its destruction.

#include "engine/scene/Component.h"

namespace Zeph {

class LanguageFollower : public Engine::Component {
public:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void OnDestroyed() override;
    virtual void Refresh() = 0;

private:
    int languageToken_ = 0;
};

}  // namespace Zeph
