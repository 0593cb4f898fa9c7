// The speaker's name labels and the line layout of the box label.

#include <string>
#include <string_view>
#include <vector>

#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "screens/dialog/UIDialog.h"
#include "ui/text/PortraitText.h"
#include "ui/text/TextUnits.h"

namespace Zeph {

namespace {

// How far, in local units, a pronunciation sits above its name, and the extra gap used when the
// two pronunciations need more room than the names.
constexpr float kPronounceRise = 30;
constexpr int kPronouncePush = 10;
// Local heights of the monologue label: up to three counted lines put it at 50, four or more at
// 70.
constexpr float kFewLinesY = 50;
constexpr float kManyLinesY = 70;
constexpr size_t kManyLines = 4;

void SetLabel(const Engine::Ref<Engine::UILabel>& label, std::string_view text) {
    if (Engine::UILabel* l = label.Get()) l->SetText(std::string(text));
}

void ShowLabel(const Engine::Ref<Engine::UILabel>& label, bool shown) {
    if (Engine::UILabel* l = label.Get()) l->GetSceneObject().SetActive(shown);
}

// The printed width; 0 for an empty label.
int WidthOf(const Engine::Ref<Engine::UILabel>& label) {
    Engine::UILabel* l = label.Get();
    if (!l || l->Text().empty()) return 0;
    // The text may have been set a moment before, so the label is brought up to date before its
    // width is read.
    l->UpdateNow();
    return l->Width();
}

// Above the middle of the name it spells.
void PlacePronunciation(const Engine::Ref<Engine::UILabel>& pronunciation,
                        const Engine::Ref<Engine::UILabel>& name) {
    Engine::UILabel* p = pronunciation.Get();
    Engine::UILabel* n = name.Get();
    if (!p || !n) return;
    const Engine::Vector3 at = n->GetTransform().LocalPosition();
    // A name at x 40 that prints 100 wide puts its pronunciation at x 90, 30 above it.
    p->GetTransform().SetLocalPosition(
        {at.x + static_cast<float>(WidthOf(name)) / 2, at.y + kPronounceRise, at.z});
}

// Gives at least one line: empty text yields one empty line and a trailing break yields an empty
// last one, so back() is valid on the result. The views point into the caller's characters, which
// have to outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

void UIDialog::SetCharacterName(uint32_t characterId) {
    const auto row = TableService::GetCharacterTable(characterId);
    const bool boxLanguage = SaveService::IsBoxLanguage();
    const bool japanese = SaveService::Language() == ELanguageName::日语;
    std::string_view name, surname, pronounceName, pronounceSurname;
    if (row) {
        name = LocalizationService::GetCharacterName(*row);
        pronounceName = LocalizationService::GetCharacterPronounceName(*row);
        if (boxLanguage) {
            surname = LocalizationService::GetCharacterSurname(*row);
            pronounceSurname = LocalizationService::GetCharacterPronounceSurname(*row);
        }
    }
    // All four labels are written even without a table row or surname, so nothing of the previous
    // speaker stays behind.
    SetLabel(labelName, name);
    SetLabel(labelSurname, surname);
    SetLabel(labelPronounceName, pronounceName);
    SetLabel(labelPronounceSurname, pronounceSurname);
    ShowLabel(labelPronounceName, japanese);
    ShowLabel(labelPronounceSurname, japanese);

    // The name starts where the surname ends, at 0 if there is none. In Japanese, wider
    // pronunciations push it right: surname 60, name 80 and pronunciations 100 and 90 exceed by
    // 50, so the name starts at 60 + 25 + 10 = 95.
    int nameX = WidthOf(labelSurname);
    if (japanese) {
        const int excess =
            WidthOf(labelPronounceName) + WidthOf(labelPronounceSurname) - nameX - WidthOf(labelName);
        if (excess > 0) nameX += excess / 2 + kPronouncePush;
    }
    if (Engine::UILabel* label = labelName.Get())
        label->GetTransform().SetLocalPosition({static_cast<float>(nameX), 0, 0});
    // Runs after the name label has moved, because each pronunciation is placed from its name's
    // current position.
    PlacePronunciation(labelPronounceName, labelName);
    PlacePronunciation(labelPronounceSurname, labelSurname);
}

void UIDialog::LayoutLines(const std::string& text, bool monologue) {
    PortraitText* box = dialogBox.Get();
    Engine::UILabel* label = box ? box->uiLabel.Get() : nullptr;
    if (!label) return;
    size_t lineCount = 1;
    int spacing = 0;
    if (Engine::UILabel* hidden = hiddenText.Get()) {
        // The hidden label wraps the whole row at the box label's width, which tells the final
        // line count however much of the row the box shows.
        hidden->SetWidth(label->Width());
        hidden->SetText(text);
        const std::vector<std::string_view> lines = SplitLines(hidden->WrappedText());
        lineCount = lines.size();
        // A single character alone on the last line is drawn onto the line before.
        if (lineCount > 1 && TextUnits::FromUtf8(lines.back()).size() == 1) {
            spacing = -1;
            --lineCount;
        }
    }
    // Written for each row, so the -1 given to an earlier row does not carry over.
    label->SetSpacing(spacing, label->SpacingY());
    if (!monologue) return;
    Engine::Vector3 at = label->GetTransform().LocalPosition();
    // Five wrapped lines ending in a lone character count as four and sit at 70; four such lines
    // count as three and sit at 50.
    at.y = lineCount < kManyLines ? kFewLinesY : kManyLinesY;
    label->GetTransform().SetLocalPosition(at);
}

}  // namespace Zeph
