#pragma once
// A label showing an interface text in the current language: the text of its key, or a text composed
// from several keys.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "ui/widgets/localization/ZephLabelMono.h"

namespace Zeph {

class LocalizationLabelMono : public ZephLabelMono {
public:
    // Template fields: ZephLabelMono's, and textKey, bold, useIntId, uiTextId, customText.
    static const Engine::ClassInfo& StaticClass();

    // Both show the new text at the end of the frame.
    void SetText(uint32_t key);
    // The keys' texts joined by the split; key 0 adds an empty text.
    void SetText(const std::vector<uint32_t>& keys, std::string_view split);
    void RefreshText() override;
    virtual void FillText();

    // The interface text key; 0: none.
    uint32_t textKey = 0;
    bool bold = false;
    bool useIntId = false;
    int32_t uiTextId = 0;
    // Shown instead of the key's text when not empty.
    std::string customText;

protected:
    // The finished text goes on the label.
    void PutText(std::string text);

private:
    Engine::Routine IESetText();
};

}  // namespace Zeph
