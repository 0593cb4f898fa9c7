#pragma once
// A button that swaps the sprite on its own object when the focus arrives or leaves, and takes the
// hover material when it may highlight. A sprite name its atlas lacks is reported once and the
// button keeps the sprite it shows.

#include <string>
#include <unordered_set>

#include "engine/ui/UISprite.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace Zeph {

class UISpriteButton final : public UIZephButton {
public:
    // Template fields: UIZephButton's, and normalSpriteName, focusSpriteName.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void Focus(bool isFocus, bool pickOn) override;
    // Hiding also drops the focus look.
    void Display(bool flag) override;
    void Active(bool flag, bool setCollider) override;
    // The focus look goes with the click.
    void Click() override;

    std::string normalSpriteName;
    std::string focusSpriteName;
    Engine::Ref<Engine::UISprite> uiSprite;

private:
    void ShowSprite(Engine::UISprite& sprite, const std::string& name);

    std::unordered_set<std::string> reportedMissing_;
};

}  // namespace Zeph
