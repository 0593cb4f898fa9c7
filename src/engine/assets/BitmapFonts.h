#pragma once
// Bitmap fonts by name: the font asset each name draws with now. A label that names a bitmap font draws
// with what the name stands for at its next layout, so pointing a name at another asset (a language
// change) re-lays every label of that name in the same frame. A name never given, or given null, leaves
// such labels on their own dynamic font.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Font.h"

namespace Engine {

class BitmapFonts {
public:
    void Set(std::string_view name, std::shared_ptr<const Font> font);
    // Null for a name never given.
    std::shared_ptr<const Font> Find(std::string_view name) const;
    // Moves on with every Set, so a label looks its name up again only after a change.
    uint64_t Version() const { return version_; }

private:
    std::unordered_map<std::string, std::shared_ptr<const Font>> fonts_;
    uint64_t version_ = 1;
};

}  // namespace Engine
