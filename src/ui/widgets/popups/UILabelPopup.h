#pragma once
// A drop-down list that shows its value in the label on its own object; the row holding that value is
// marked when the list opens, and rows take the panel's focus look.

#include <string>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/widgets/popups/UIZephPopup.h"

namespace Zeph {

class UILabelPopup : public UIZephPopup {
public:
    // Template fields: UIZephPopup's.
    static const Engine::ClassInfo& StaticClass();

    void Init(UICommon* uiParent) override;
    void SetInfoFocus(bool isFocus) override;
    void SetItemFocus(Engine::SceneObject* itemGo, bool isFocus) override;
    void InitLabel(Engine::UILabel& label) override;

    // Shows the text at once, measured.
    void SetInfo(std::string text);

    Engine::Ref<Engine::UILabel> infoLabel;
};

}  // namespace Zeph
