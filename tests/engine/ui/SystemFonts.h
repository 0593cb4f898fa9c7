#pragma once
// The fixed system fonts the UI tests and benchmarks measure with (scripts/deps.sh installs them).

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/assets/Font.h"

namespace UITest {

// Chinese, Japanese and Latin glyphs; the Latin-only face for Latin text.
inline constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Null when the file is missing or not a font.
inline std::shared_ptr<Engine::Font> LoadSystemFont(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    auto decoded = Engine::Font::Decode(path, std::move(bytes));
    return decoded ? std::static_pointer_cast<Engine::Font>(decoded.value()) : nullptr;
}

}  // namespace UITest
