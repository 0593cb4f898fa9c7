#pragma once
// A text of her journal: bold in Japanese; a label with room for more than one line is left-aligned,
// a one-line label centred.

#include "ui/widgets/localization/LocalizationLabelMono.h"

namespace Zeph {

class LocalizationNoteGirlText final : public LocalizationLabelMono {
public:
    // Template fields: LocalizationLabelMono's, and forbiddenAutoAlign.
    static const Engine::ClassInfo& StaticClass();

    void RefreshText() override;

    bool forbiddenAutoAlign = false;
};

}  // namespace Zeph
