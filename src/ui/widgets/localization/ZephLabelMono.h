#pragma once
// The language and UI-scale side of a text label: on every enable and every language change the label
// takes the language's font of the same name and its font size at the device's UI scale. Subclasses
// add the text itself.

#include <cstdint>

#include "core/startup/ZephConfig.h"
#include "engine/math/Color.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

namespace Zeph {

class ZephLabelMono : public Engine::Component {
public:
    // Template fields: label, resizeFreely, forbiddenScale, forbiddenChangeFontColor, defaultFontSize,
    // loadDefaultFontColor, fontSizeScalePlus, defaultFontColor.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void Init(bool forbidScale) { forbiddenScale = forbidScale; }
    void SetDefaultColor(const Engine::Color& color);
    int GetTargetFontSize() const;
    virtual void RefreshText();

    Engine::Ref<Engine::UILabel> label;
    bool resizeFreely = false;
    bool forbiddenScale = false;
    // The panel focus look leaves this label's colour alone.
    bool forbiddenChangeFontColor = false;
    // Unscaled; taken from the label when not positive at creation.
    int32_t defaultFontSize = 0;
    bool loadDefaultFontColor = false;
    float fontSizeScalePlus = 0;
    // Also the colour the panel focus look gives back on unpick.
    Engine::Color defaultFontColor = ZephConfig::uiLabelNormalColor;
    bool textInited = false;

private:
    int languageToken_ = 0;
};

}  // namespace Zeph
