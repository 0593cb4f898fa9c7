#pragma once
// A text of the tutorial guide: its "#" placeholders become invisible gaps sized for the device's key
// icons, the guide's keywords are drawn in the key colour, and German and French get the line spacing
// their longer words need.

#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/localization/LocalizationLabelMono.h"

namespace Zeph {

class LocalizationGuideText final : public LocalizationLabelMono {
public:
    // Template fields: LocalizationLabelMono's.
    static const Engine::ClassInfo& StaticClass();

    static constexpr uint32_t kInteractTip = 300;  // 互动提示1
    static constexpr uint32_t kPlotTreeTip = 309;  // 剧情树提示2

    void OnCreated() override;
    void FillText() override;
    // Colours this language's keywords; only the languages with a keyword list have any.
    void SetKeyWord(std::string& text) const;

    std::vector<std::string> keyWordCHS{"主线", "支线", "话题", "手帐", "剧情树", "结局"};
    std::vector<std::string> keyWordCHT{"主線", "支線", "話題", "手帳", "劇情樹", "結局"};
    std::vector<std::string> keyWordJP{"メインストーリー", "サイドストーリー", "キーワード", "手帳",
                                       "ストーリーツリー", "エンディング"};
    std::vector<std::string> keyWordEN{"Main storyline", "Side storyline", "Topic", "Journal", "Plot Tree"};
};

}  // namespace Zeph
