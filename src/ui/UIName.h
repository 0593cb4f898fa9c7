#pragma once
// Panel identifiers. The value names are the template file names and the panels' object names;
// 180..200 are the function panels.

#include <cstdint>
#include <string>

namespace Zeph {

enum class UIName : int32_t {
    UI_Root = 0,
    UIGlobalTip = 1,
    UIFloatTip = 2,
    UIUpdateResource = 3,
    UIMain = 4,
    UIGame = 5,
    UIAnimationLogo = 100,
    UIAnimationSave = 101,
    UICurtain = 102,
    UIWeather = 103,
    UICustom = 104,
    UIGameOver = 105,
    UIDialog = 180,
    UITopic = 181,
    UIReasoning = 182,
    UISystem = 183,
    UIDialogLog = 184,
    UIPlotTree = 190,
    UIRefining = 191,
    UINoteBookGirl = 192,
    UICardGame = 193,
    UITimer = 201,
    UIText = 202,
    UIIllustration = 203,
    UINextDay = 204,
    UIGuide = 205,
};

// The value's name; a number without a name gives its decimal text.
std::string UINameText(UIName name);

}  // namespace Zeph
