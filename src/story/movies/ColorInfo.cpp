/*
 * Keeps a colour both as text and as a value, of which only the text is stored. Init brings the
 * two into line after a record is made or read.
 */
#include "story/movies/ColorInfo.h"

#include <memory>

#include "data/DataEncoding.h"
#include "engine/math/Color32.h"
#include "engine/math/HexColor.h"

namespace Zeph {

// Text wins when there is any; otherwise it is written from the current value.
void ColorInfo::Init() {
    inited = true;
    if (!colorStr || colorStr->empty())
        UpdateColor();
    else
        color = ParseColor();
}

void ColorInfo::UpdateColor() {
    // Going through Color32 rounds each channel to 8 bits, so parsing the text back may differ
    // slightly from color.
    colorStr = "#" + Engine::FormatHexColor(Engine::Color32(color));
}

// Missing and unreadable text both give the clear colour, so a bad string shows as transparent and
// raises no error.
Engine::Color ColorInfo::ParseColor() const {
    if (!colorStr) return Engine::Color::Clear();
    const auto parsed = Engine::ParseHexColor(*colorStr);
    return parsed ? parsed->ToColor() : Engine::Color::Clear();
}

const Engine::ClassInfo& ColorInfo::StaticClass() {
    static const auto info = Engine::RecordClass<ColorInfo>("Zeph.ColorInfo", std::string(kGameLibrary))
                                 .Field<&ColorInfo::colorStr>("colorStr")
                                 .Transient<&ColorInfo::inited>("inited")
                                 // Readers and copies make their records here: the colour, which has
                                 // no stored form, starts empty like every other member.
                                 .Factory([]() -> std::shared_ptr<Engine::Record> {
                                     auto blank = std::make_shared<ColorInfo>();
                                     blank->color = Engine::Color::Clear();
                                     return blank;
                                 })
                                 .Build();
    return *info;
}

}  // namespace Zeph
