/*
 * Answers small questions for the rest of the game: what an id, map or movie file name stands for,
 * how a text is tagged for display, which window sizes fit, and how a record becomes bytes and
 * back. Most classifications read fixed ranges and tables, and the movie lookups share FindSymbol.
 * The text helpers build on ReplaceAll and return new strings. Bad input is handled in different
 * ways: TranslatePosString puts 0 in its place, while TransVector2 and TransVector3 can return an
 * error. The functions keep no state between calls, though some read the platform or SaveService.
 */
#include "core/util/ZephHelper.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/util/TextNumbers.h"
#include "data/saves/SaveService.h"
#include "engine/log/Log.h"
#include "engine/math/Color32.h"
#include "engine/math/HexColor.h"
#include "engine/nrbf/Clone.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

namespace {
// A growable memory stream written in small pieces: the first growth takes at least 256 bytes, every
// later one at least doubles.
size_t StreamCapacity(size_t initial, size_t length) {
    // A length of 300 takes an initial 0 to 256 and then 512; an initial 100 with length 150 goes
    // to 256. A capacity that is already large enough is left alone. The minimum also gets the
    // loop off 0, which doubling alone would not.
    size_t capacity = initial;
    while (capacity < length) capacity = std::max<size_t>(capacity * 2, 256);
    return capacity;
}

// The whole text must be the number: empty text, white space, a leading '+', trailing characters
// and values beyond 32 bits all give nothing.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

using Kestrel::TextNumbers::ParseFloat;
using Kestrel::TextNumbers::Split;
using Kestrel::TextNumbers::Trimmed;

// The search goes on behind each match in the original text, so inserted text is never searched
// again. from must not be empty, since start would then stop advancing and the loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    return out.append(text.substr(start));
}

std::string Hex(const Engine::Color& color) {
    return Engine::FormatHexColor(Engine::Color32(color));
}

// A range of motion ids, both ends included, that share one posture.
struct PostureBand {
    int32_t first;
    int32_t last;
    std::string_view posture;
};

// The ranges don't overlap, so a motion has at most one posture. The numbers between them, such as
// 100, 200, 450 or 530, belong to none.
constexpr PostureBand kPostureBands[] = {
    {1, 99, "站姿45"},    {101, 199, "站姿90"},  {201, 299, "坐姿45"},
    {301, 399, "坐姿90"}, {401, 449, "站姿180"}, {451, 499, "坐姿180"},
    {501, 529, "站姿0"},  {531, 549, "坐姿0"},   {551, 599, "蹲姿45"},
};

bool InBand(const PostureBand& band, int32_t motion) {
    return motion >= band.first && motion <= band.last;
}

// One row of the movie table; symbol is the part of a file name before its first '-'.
struct StoryFileSymbol {
    std::string_view symbol;
    std::string_view folder;
    EDay day;
};

// Movie symbols with their folders and days; the last six group movies that belong to no day.
constexpr StoryFileSymbol kStoryFileSymbols[] = {
    {"0", "开场", EDay::开场},    {"1", "第1日", EDay::第一天},   {"2", "第2日", EDay::第二天},
    {"3", "第3日", EDay::第三天}, {"4", "第4日", EDay::第四天},   {"5", "第5日", EDay::第五天},
    {"6", "第6日", EDay::第六天}, {"7", "第7日", EDay::第七天},   {"8", "第8日", EDay::第八天},
    {"9", "第9日", EDay::第九天}, {"10", "第10日", EDay::第十天}, {"11", "第11日", EDay::第十一天},
    {"12", "结局", EDay::结局},   {"e", "事件", EDay::None},      {"c", "公共", EDay::None},
    {"t", "话题", EDay::None},    {"n", "手帐", EDay::None},      {"r", "推理", EDay::None},
    {"rf", "试炼", EDay::None},
};

// Symbols are compared whole, so a name starting with "11-" doesn't match the row of "1". The
// pointer leads into the constant table and stays valid; it is null for an unknown symbol.
const StoryFileSymbol* FindSymbol(std::string_view fileName) {
    const std::string symbol = ZephHelper::GetSymbolByFileName(fileName);
    for (const StoryFileSymbol& s : kStoryFileSymbols)
        if (s.symbol == symbol) return &s;
    return nullptr;
}

// Put in front of every line by IndentText; it has the same tag form that ColorTextWidget writes.
constexpr std::string_view kInvisibleIndent = "[00000000]空空[-]";
}  // namespace

bool ZephHelper::IsEntrance(int32_t eid) {
    static constexpr int32_t kEntrances[] = {2003, 2004, 3000, 3001, 3004, 3005, 3104, 3214, 3402, 3601};
    return std::find(std::begin(kEntrances), std::end(kEntrances), eid) != std::end(kEntrances);
}

// Each id here is also in IsEntrance's list; a new one has to go into both for that to hold.
bool ZephHelper::IsBorderEntrance(int32_t eid) {
    static constexpr int32_t kBorderEntrances[] = {3000, 3001, 3004, 3005, 3214, 3402};
    return std::find(std::begin(kBorderEntrances), std::end(kBorderEntrances), eid) !=
           std::end(kBorderEntrances);
}

// Compares the enum's numeric values, both ends included, so renumbering UIName changes the
// answer.
bool ZephHelper::IsFuntionUI(UIName uiName) {
    const auto value = static_cast<int32_t>(uiName);
    return value >= 180 && value <= 200;
}

// A map that isn't listed counts as outdoors, and so will a newly added one until it gets a case
// here.
bool ZephHelper::IsInDoor(EGameMap gameMap) {
    switch (gameMap) {
        case EGameMap::书店:
        case EGameMap::家:
        case EGameMap::纯黑家:
        case EGameMap::公交车内:
        case EGameMap::咖啡店:
        case EGameMap::教室:
        case EGameMap::广播室:
        case EGameMap::医院:
        case EGameMap::碎片梦境:
            return true;
        default:
            return false;
    }
}

bool ZephHelper::AllowBus(EGameMap gameMap) {
    return gameMap == EGameMap::主街道 || gameMap == EGameMap::街道 || gameMap == EGameMap::街道循环;
}

// Both motions must lie in the same band: 5 and 60 match, 99 and 101 don't. Two equal motions in a
// gap, such as 100 and 100, don't match either.
bool ZephHelper::IsSamePostrureMotion(int32_t newMotion, int32_t nowMotion) {
    return std::any_of(std::begin(kPostureBands), std::end(kPostureBands), [&](const PostureBand& band) {
        return InBand(band, newMotion) && InBand(band, nowMotion);
    });
}

// goName must equal the band's posture exactly; motion 420 matches only "站姿180".
bool ZephHelper::IsSamePostrureTrans(std::string_view goName, int32_t nowMotion) {
    return std::any_of(std::begin(kPostureBands), std::end(kPostureBands), [&](const PostureBand& band) {
        return InBand(band, nowMotion) && band.posture == goName;
    });
}

// The tests run in this order and the first that accepts the id decides. An id that none accepts
// gives None, just like 0.
ECharacterType ZephHelper::GetCharacterType(int32_t characterId) {
    if (characterId == 0) return ECharacterType::None;
    if (IsRole(characterId)) return ECharacterType::Role;
    if (IsNpc(characterId)) return ECharacterType::Npc;
    if (IsVehicle(characterId)) return ECharacterType::Vehicle;
    if (IsMapObj(characterId)) return ECharacterType::物件;
    return ECharacterType::None;
}

// Uses the same tests in the same order as GetCharacterType, so name and type agree; keep the two
// in step. An id that no test accepts comes back as its digits.
std::string ZephHelper::GetCharacterName(int32_t characterId) {
    if (characterId == 0) return "0";
    if (IsRole(characterId)) return NameOf(static_cast<ERoleId>(characterId));
    if (IsNpc(characterId)) return NameOf(static_cast<ENpcId>(characterId));
    if (IsVehicle(characterId)) return NameOf(static_cast<EVehicleId>(characterId));
    if (IsMapObj(characterId)) return NameOf(static_cast<EObjectId>(characterId));
    return std::to_string(characterId);
}

// The digits above the lowest seven, less one, are the day's value: 30000012 gives 3 and then 2.
// For ids below 10000000 the unsigned subtraction wraps round and the cast turns it into -1.
EDay ZephHelper::GetDialogEDay(uint32_t dialogId) {
    return static_cast<EDay>(static_cast<int32_t>(dialogId / 10000000u - 1u));
}

// "rf-01" gives "rf"; a name without '-' is returned whole.
std::string ZephHelper::GetSymbolByFileName(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.find('-')));
}

std::string ZephHelper::GetMovieFolder(std::string_view fileName) {
    const StoryFileSymbol* s = FindSymbol(fileName);
    return s ? std::string(s->folder) : std::string();
}

std::string ZephHelper::GetMovieFolder(EDay eDay) {
    // Several rows carry None, so without this test None would return the folder of the first of
    // them.
    if (eDay == EDay::None) return {};
    for (const StoryFileSymbol& s : kStoryFileSymbols)
        if (s.day == eDay) return std::string(s.folder);
    return {};
}

// None has two meanings here: the symbol is unknown, or its movies belong to no day.
// GetMovieFolder tells them apart, being empty only for the unknown symbol.
EDay ZephHelper::GetMovieEDay(std::string_view fileName) {
    const StoryFileSymbol* s = FindSymbol(fileName);
    return s ? s->day : EDay::None;
}

// The ending is set to 12, the same number as its symbol in the table, instead of being worked out
// from its enum value. -1 marks movies without a day number.
int32_t ZephHelper::GetMovieDayNum(std::string_view fileName) {
    const EDay day = GetMovieEDay(fileName);
    if (day == EDay::None || day == EDay::通用任务) return -1;
    if (day == EDay::结局) return 12;
    return static_cast<int32_t>(day) + 1;
}

std::string ZephHelper::WrapLine(std::string_view text) {
    return ReplaceAll(text, "<n>", "\n");
}

// Empty text stays empty instead of becoming a bare pair of tags, so a caller can still test the
// result for emptiness; UnderLineText does the same.
std::string ZephHelper::BoldText(std::string_view text) {
    if (text.empty()) return {};
    return "[b]" + std::string(text) + "[/b]";
}

std::string ZephHelper::UnderLineText(std::string_view text) {
    if (text.empty()) return {};
    return "[u]" + std::string(text) + "[/u]";
}

// Only real line breaks start a new indent, so text that still holds "<n>" marks must go through
// WrapLine first. In other languages the text is returned unchanged.
std::string ZephHelper::IndentText(std::string_view text) {
    if (!SaveService::IsChinese()) return std::string(text);
    return std::string(kInvisibleIndent) + ReplaceAll(text, "\n", "\n" + std::string(kInvisibleIndent));
}

// Braces mark the focused parts: "a{b}c" becomes the normal colour's tag, a, the focus colour's
// tag, b, "[-]", c, "[-]". The inner pair has to be closed before the outer one, so an opening
// brace needs its closing one.
std::string ZephHelper::FormatColorText(std::string_view text, const Engine::Color& normalColor,
                                        const Engine::Color& focusColor) {
    if (text.empty()) return {};
    const std::string focused = ReplaceAll(ReplaceAll(text, "{", "[" + Hex(focusColor) + "]"), "}", "[-]");
    return ColorTextWidget(focused, normalColor);
}

std::string ZephHelper::ColorTextWidget(std::string_view s, const Engine::Color& color) {
    return "[" + Hex(color) + "]" + std::string(s) + "[-]";
}

// The same colour digits as ColorTextWidget in the other tag syntax; the two are not
// interchangeable. Neither one treats empty text specially.
std::string ZephHelper::ColorTextCanvas(std::string_view s, const Engine::Color& color) {
    return "<color=#" + Hex(color) + ">" + std::string(s) + "</color>";
}

// Line breaks inside the text are removed, not replaced by a space, so "a\nb" becomes "ab".
std::string ZephHelper::TrimText(std::string_view text) {
    return ReplaceAll(Trimmed(text), "\n", "");
}

// A no-break space looks like a space but gives a line wrapper no place to break.
std::string ZephHelper::UnWrapSpace(std::string_view text) {
    return ReplaceAll(text, " ", "\u00A0");
}

// A missing or unreadable part counts as 0 and anything after the second is ignored. directionX
// scales x alone, so "3,2" with -1 is mirrored to (-3, 2, 0).
Engine::Vector3 ZephHelper::TranslatePosString(std::string_view posStr, float directionX) {
    if (posStr.empty()) return {};
    const auto parts = Split(posStr, ',');
    const auto part = [&](size_t i) { return i < parts.size() ? ParseFloat(parts[i]).value_or(0.0f) : 0.0f; };
    return {part(0) * directionX, part(1), 0.0f};
}

// Missing parts stay 0, so "1,2" gives (1, 2, 0), and more than three parts give the zero vector
// without an error. Empty text is an error, because Split returns one empty part for it, which is
// not a number.
Engine::Result<Engine::Vector3> ZephHelper::TransVector3(std::string_view vectorStr) {
    const auto parts = Split(vectorStr, ',');
    if (parts.size() > 3) return Engine::Vector3{};
    float values[3] = {0, 0, 0};
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto value = ParseFloat(parts[i]);
        if (!value) return Engine::Error{"not a number: \"" + std::string(parts[i]) + "\""};
        values[i] = *value;
    }
    return Engine::Vector3{values[0], values[1], values[2]};
}

// Parts after the second are not looked at, so "1,2,x" is accepted.
Engine::Result<Engine::Vector2> ZephHelper::TransVector2(std::string_view vectorStr) {
    const auto parts = Split(vectorStr, ',');
    if (parts.size() < 2) return Engine::Error{"two numbers expected: \"" + std::string(vectorStr) + "\""};
    const auto x = ParseFloat(parts[0]);
    const auto y = ParseFloat(parts[1]);
    if (!x || !y) return Engine::Error{"not a number: \"" + std::string(vectorStr) + "\""};
    return Engine::Vector2{*x, *y};
}

Engine::Vector2 ZephHelper::GetScreenSize() {
    const Engine::Resolution screen = Engine::Runtime::Get().GetPlatform().ScreenSize();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// Starts from the current size, so the result is usable even if the platform lists no resolutions.
// Width decides first and height only between equal widths: 2560x1080 wins over 1920x1200.
std::array<int32_t, 2> ZephHelper::GetFullScreenSize() {
    auto& platform = Engine::Runtime::Get().GetPlatform();
    const Engine::Resolution current = platform.ScreenSize();
    int32_t w = current.width;
    int32_t h = current.height;
    Engine::Log::Info("当前屏幕分辨率：" + std::to_string(w) + "x" + std::to_string(h));
    for (const Engine::Resolution& r : platform.Resolutions()) {
        if (r.width > w || (r.width == w && r.height > h)) {
            w = r.width;
            h = r.height;
        }
    }
    Engine::Log::Info("最大屏幕分辨率：" + std::to_string(w) + "x" + std::to_string(h));
    return {w, h};
}

// These names are also data: ParseWindowSize reads the numbers back out of them, so each must stay
// width, 'x', height. A value without a case comes back as plain digits, which have no 'x' and are
// therefore rejected there.
std::string ZephHelper::GetWindowSizeName(EWindowSize windowSize) {
    switch (windowSize) {
        case EWindowSize::W1280x720:
            return "1280x720";
        case EWindowSize::W1280x800:
            return "1280x800";
        case EWindowSize::W1366x768:
            return "1366x768";
        case EWindowSize::W1600x900:
            return "1600x900";
        case EWindowSize::W1680x1050:
            return "1680x1050";
        case EWindowSize::W1920x1080:
            return "1920x1080";
        case EWindowSize::W1920x1200:
            return "1920x1200";
        case EWindowSize::W2560x1440:
            return "2560x1440";
    }
    return std::to_string(static_cast<int32_t>(windowSize));
}

std::optional<std::array<int32_t, 2>> ZephHelper::ParseWindowSize(EWindowSize windowSize) {
    const std::string name = GetWindowSizeName(windowSize);
    const size_t x = name.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = ParseInt(std::string_view(name).substr(0, x));
    const auto height = ParseInt(std::string_view(name).substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::array<int32_t, 2>{*width, *height};
}

// Both sides must fit, and an exact fit counts. On a 1920x1080 screen, 1920x1200 gives nothing
// because of its height alone.
std::optional<std::string> ZephHelper::GetWindowSize(EWindowSize windowSize,
                                                     const std::array<int32_t, 2>& fullScreenSize) {
    const auto size = ParseWindowSize(windowSize);
    if (!size || (*size)[0] > fullScreenSize[0] || (*size)[1] > fullScreenSize[1]) return std::nullopt;
    return GetWindowSizeName(windowSize);
}

Engine::Result<std::shared_ptr<Engine::Record>> ZephHelper::DepthClone(const Engine::Record& obj) {
    return Engine::Nrbf::DepthClone(obj);
}

Engine::Result<std::vector<uint8_t>> ZephHelper::Object2Bytes(const Engine::Record& obj) {
    return Object2Bytes(obj, 0);
}

// size is the starting capacity of the stream, not a limit. The result is padded with zeros up to
// the final capacity, so its length says nothing about where the record ends: 300 written bytes
// with size 0 return 512 bytes, with size 1024 they return 1024.
Engine::Result<std::vector<uint8_t>> ZephHelper::Object2Bytes(const Engine::Record& obj, int32_t size) {
    if (size < 0) return Engine::Error{"a stream capacity cannot be negative: " + std::to_string(size)};
    auto bytes = Engine::Nrbf::WriteObject(obj);
    // A failed write is passed on before the padding, which needs the bytes to exist.
    if (!bytes) return bytes;
    bytes->resize(StreamCapacity(static_cast<size_t>(size), bytes->size()), 0);
    return bytes;
}

Engine::Result<std::shared_ptr<Engine::Record>> ZephHelper::Bytes2Object(
    std::span<const uint8_t> buff, const Engine::ClassRegistry& classes) {
    Engine::Nrbf::ReadOptions options;
    // The options hold a pointer to the caller's registry, not a copy.
    options.registry = &classes;
    return Engine::Nrbf::ReadObject(buff, options);
}

}  // namespace Zeph
