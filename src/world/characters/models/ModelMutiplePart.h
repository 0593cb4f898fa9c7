#pragma once
// A model made of one bone-sprite part per posture, each made from its template on first need under the
// model's child node of that posture.

#include <memory>

#include "core/Enums.h"
#include "engine/render/Animator.h"
#include "engine/scene/TemplateAsset.h"
#include "world/characters/models/ModelAnimation.h"

namespace Zeph {

class ModelMutiplePart : public ModelAnimation {
public:
    using ModelAnimation::ChangeSkin;

    // Makes the posture's part when it has none yet; false for an idle type without a part.
    bool InitModel(EIdleType idleType);
    // Null without a template or without the posture's node.
    virtual Engine::Animator* CreateModel(EIdleType idleType, const std::shared_ptr<Engine::TemplateAsset>& source);
    virtual void ChangeSkin(EIdleType /*idleType*/) {}
    virtual void InitLayer(Engine::Animator& /*animator*/) {}
    void HideAllModel();
    bool SkinIgnore() const;

    Engine::Ref<Engine::Animator> animator45, animator90, animator180, animator0;
    Engine::Ref<Engine::Animator> animatorSitting45, animatorSitting90, animatorSitting180, animatorSitting0;
    Engine::Ref<Engine::Animator> animatorSquating45;
    std::shared_ptr<Engine::TemplateAsset> template45, template90, template180, template0;
    std::shared_ptr<Engine::TemplateAsset> templateSitting45, templateSitting90, templateSitting180, templateSitting0;
    std::shared_ptr<Engine::TemplateAsset> templateSquating45;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
