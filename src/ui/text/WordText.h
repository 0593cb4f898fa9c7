#pragma once
// A typewriter that appends its characters to one widget; it finishes with the last character.

#include <string>

#include "ui/text/WordBase.h"

namespace Zeph {

class WordText : public WordBase {
public:
    static const Engine::ClassInfo& StaticClass();

    void CreateWords() override;
    void ClearWords() override {}
    void SetWordColor() override;

    // Shows one record; by default appends its character.
    virtual void SetText(const SinChar& record);
    virtual void AddText(const std::string& /*text*/) {}

private:
    Engine::Routine CreateWord();
};

}  // namespace Zeph
