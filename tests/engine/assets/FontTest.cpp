/*
 * Builds small fonts byte by byte and checks which family name Engine::Font reads from them. Face
 * writes a font around its naming table with the Put helpers, and FamilyOf decodes the bytes and
 * turns success or failure into one string to compare. Further tests cut the bytes short at chosen
 * lengths and load font files through the asset manager.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Font.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Font files store numbers high byte first: 0x0409 becomes 04 09. Bits above the low 16 are
// dropped.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v >> 16);
    Put16(b, v & 0xFFFF);
}
void PutTag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

struct Name {
    uint32_t platform;
    uint32_t nameId;
    Bytes text;
};

Bytes Utf16(std::u16string text) {
    Bytes b;
    for (char16_t c : text) Put16(b, c);
    return b;
}

// A face whose only table is the naming table, placed `base` bytes into its file.
Bytes Face(const std::vector<Name>& names, size_t base = 0) {
    Bytes table;
    Put16(table, 0);
    Put16(table, static_cast<uint32_t>(names.size()));
    // Where the strings start: a 6-byte header and 12 bytes for each record, so 18 with one name.
    Put16(table, static_cast<uint32_t>(6 + 12 * names.size()));
    Bytes strings;
    for (const Name& n : names) {
        Put16(table, n.platform);
        Put16(table, n.platform == 1 ? 0 : 1);
        Put16(table, n.platform == 1 ? 0 : 0x409);
        Put16(table, n.nameId);
        Put16(table, static_cast<uint32_t>(n.text.size()));
        // The offset counts from the start of the string area, so it must be taken before this
        // text is appended.
        Put16(table, static_cast<uint32_t>(strings.size()));
        strings.insert(strings.end(), n.text.begin(), n.text.end());
    }
    table.insert(table.end(), strings.begin(), strings.end());
    Bytes face;
    Put32(face, 0x00010000);
    Put16(face, 1);
    Put16(face, 16);
    Put16(face, 0);
    Put16(face, 0);
    PutTag(face, "name");
    Put32(face, 0);
    // Counted from the start of the file, not of the face: 12 bytes of header and 16 for the one
    // directory entry give 28, or 44 for a face at base 16.
    Put32(face, static_cast<uint32_t>(base + 12 + 16));
    Put32(face, static_cast<uint32_t>(table.size()));
    face.insert(face.end(), table.begin(), table.end());
    return face;
}

std::string FamilyOf(Bytes bytes) {
    auto font = Engine::Font::Decode("f.ttf", std::move(bytes));
    if (!font) return "error: " + font.error();
    return std::static_pointer_cast<Engine::Font>(*font)->Family();
}

TEST(FontTest, TheFamilyComesFromTheNamingTable) {
    const Bytes mac = {'O', 'l', 'd', ' ', 'M', 'a', 'c'};
    // Windows names are UTF-16 (a character beyond the basic plane as a surrogate pair).
    EXPECT_EQ(FamilyOf(Face({{1, 4, mac}, {3, 1, Utf16(u"墨书 \U00020000")}})), "墨书 \U00020000");
    EXPECT_EQ(FamilyOf(Face({{1, 1, mac}})), "Old Mac");
    EXPECT_EQ(FamilyOf(Face({{1, 1, {'L', 0xE9}}})), "") << "a Macintosh name that is not plain ASCII";
    EXPECT_EQ(FamilyOf(Face({})), "");

    Bytes collection;
    PutTag(collection, "ttcf");
    Put32(collection, 0x00010000);
    Put32(collection, 1);
    // Four 4-byte fields come before the face, so it starts at 16, the same value passed to Face
    // as base; the two must change together.
    Put32(collection, 16);
    const Bytes face = Face({{3, 1, Utf16(u"Collected")}}, 16);
    collection.insert(collection.end(), face.begin(), face.end());
    EXPECT_EQ(FamilyOf(collection), "Collected");
}

TEST(FontTest, BytesThatAreNoFontAreRefused) {
    EXPECT_EQ(FamilyOf({'w', 'O', 'F', 'F', 0, 0}), "error: not a TrueType or OpenType font");
    Bytes cut = Face({{3, 1, Utf16(u"x")}});
    // 20 bytes hold the 12-byte header but only 8 of the 16 bytes of the directory entry.
    cut.resize(20);
    EXPECT_EQ(FamilyOf(cut), "error: a font whose table directory is cut short");
    Bytes badName = Face({{3, 1, Utf16(u"x")}});
    badName.resize(30);  // the naming table is gone: the font is kept without a family
    EXPECT_EQ(FamilyOf(badName), "");
}

TEST(FontTest, FontFilesLoadAsFonts) {
    Engine::TempFolder folder;
    auto options = EngineTest::Quiet();
    options.paths.applicationData = folder.Path().string();
    ASSERT_TRUE(Engine::FileSystem::CreateFolders(folder.Path() / "assets"));
    ASSERT_TRUE(
        Engine::FileSystem::Write(folder.Path() / "assets/Dialog.otf", Face({{3, 1, Utf16(u"Dialog")}})));
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const bool haveSystemFont = std::filesystem::exists(system);
    if (haveSystemFont) std::filesystem::copy_file(system, folder.Path() / "assets/UI.ttf");
    Engine::HeadlessEngine engine(0.1f, options);
    auto dialog = engine.GetRuntime().GetAssets().Load<Engine::Font>("Dialog.otf");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Kind(), Engine::AssetKind::Font);
    EXPECT_EQ(dialog->Family(), "Dialog");
    // The skip comes last, so the Dialog checks run even where the system font is absent.
    if (!haveSystemFont) GTEST_SKIP() << system << " is not installed";
    EXPECT_EQ(engine.GetRuntime().GetAssets().Load<Engine::Font>("UI.ttf")->Family(), "DejaVu Sans");
}

}  // namespace
