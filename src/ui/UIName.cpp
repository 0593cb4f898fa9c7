/*
 * Maps panel identifiers to text through one switch. UIService builds template paths, object names
 * and log lines from the result.
 */
#include "ui/UIName.h"

namespace Zeph {

// The text is part of the template path, so a changed spelling here makes the load look for a
// different file. A new identifier needs its own case, or its panel is looked up under a number.
std::string UINameText(UIName name) {
    switch (name) {
        case UIName::UI_Root: return "UI_Root";
        case UIName::UIGlobalTip: return "UIGlobalTip";
        case UIName::UIFloatTip: return "UIFloatTip";
        case UIName::UIUpdateResource: return "UIUpdateResource";
        case UIName::UIMain: return "UIMain";
        case UIName::UIGame: return "UIGame";
        case UIName::UIAnimationLogo: return "UIAnimationLogo";
        case UIName::UIAnimationSave: return "UIAnimationSave";
        case UIName::UICurtain: return "UICurtain";
        case UIName::UIWeather: return "UIWeather";
        case UIName::UICustom: return "UICustom";
        case UIName::UIGameOver: return "UIGameOver";
        case UIName::UIDialog: return "UIDialog";
        case UIName::UITopic: return "UITopic";
        case UIName::UIReasoning: return "UIReasoning";
        case UIName::UISystem: return "UISystem";
        case UIName::UIDialogLog: return "UIDialogLog";
        case UIName::UIPlotTree: return "UIPlotTree";
        case UIName::UIRefining: return "UIRefining";
        case UIName::UINoteBookGirl: return "UINoteBookGirl";
        case UIName::UICardGame: return "UICardGame";
        case UIName::UITimer: return "UITimer";
        case UIName::UIText: return "UIText";
        case UIName::UIIllustration: return "UIIllustration";
        case UIName::UINextDay: return "UINextDay";
        case UIName::UIGuide: return "UIGuide";
    }
    // Reached by values with no case above: 150, for example, gives "150".
    return std::to_string(static_cast<int32_t>(name));
}

}  // namespace Zeph
