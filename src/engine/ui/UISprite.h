#pragma once
// A widget showing one sprite of an atlas, stretched over its rectangle (simple) or with its borders
// kept at their size and the middle stretched (sliced), optionally mirrored. A sprite name the atlas does
// not have is logged once and draws nothing.

#include <memory>
#include <string>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

class UISprite final : public UIWidget {
public:
    // Template fields: the widget's, and atlas, spriteName, type, flip, fillCenter.
    static const ClassInfo& StaticClass();

    const std::shared_ptr<UIAtlas>& Atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas) { atlas_ = std::move(atlas); }
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
    UISpriteType Type() const { return type_; }
    void SetType(UISpriteType type) { type_ = type; }
    UIFlip Flip() const { return flip_; }
    void SetFlip(UIFlip flip) { flip_ = flip; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }

    // The sprite drawn, or null (no atlas, or a name it lacks).
    const UISpriteData* GetSprite();
    // The widget takes the sprite's size in pixels.
    void MakePixelPerfect();

    void OnCreated() override { GetSprite(); }
    void Refresh(FontCache& fonts) override;
    void Fill(UIDrawSink& sink) const override;

private:
    // Finds the sprite again when the atlas or the name changed.
    void Resolve();

    std::shared_ptr<UIAtlas> atlas_;
    std::string spriteName_;
    UISpriteType type_ = UISpriteType::Simple;
    UIFlip flip_ = UIFlip::Nothing;
    bool fillCenter_ = true;
    const UIAtlas* resolvedAtlas_ = nullptr;
    std::string resolvedName_;
    const UISpriteData* sprite_ = nullptr;
};

}  // namespace Engine
