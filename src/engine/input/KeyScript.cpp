/*
 * Turns a text of key steps into a list sorted by frame, which is then searched frame by frame.
 * Parse takes the text line by line, checks each part of a step before storing it, and gives up at
 * the first bad line. Load adds reading the file and puts its path before Parse's errors. At
 * relies on the order that Parse leaves behind.
 */
#include "engine/input/KeyScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "engine/io/ReadableFile.h"

namespace Engine {
namespace {

constexpr std::string_view kBlank = " \t";

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlank);
    // Without this an all-blank string would reach substr with a start past its end, which throws.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

// Up to `fields.size()` words; the count found, or one more when there are more.
size_t SplitWords(std::string_view s, std::array<std::string_view, 3>& fields) {
    size_t count = 0;
    // Trimming on every turn drops the blanks between words and ends the loop once only blanks are
    // left.
    while (!(s = Trim(s)).empty()) {
        // A fourth word makes the count 4, so the caller can tell an overlong line from a complete
        // one.
        if (count == fields.size()) return count + 1;
        const size_t end = std::min(s.find_first_of(kBlank), s.size());
        fields[count++] = s.substr(0, end);
        s.remove_prefix(end);
    }
    return count;
}

bool PlainAscii(std::string_view s) {
    // Bytes from 0x80 up fail whether char is signed or not: as negative values they are below
    // 0x20, otherwise above 0x7f.
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '\t' || (c >= 0x20 && c < 0x7f); });
}

// Errors quote what the line said, cut short: a hostile line is never echoed whole.
std::string Quoted(std::string_view word) {
    constexpr size_t kShown = 32;
    return "\"" + std::string(word.substr(0, kShown)) + (word.size() > kShown ? "…\"" : "\"");
}

Error LineError(size_t line, const std::string& what) {
    return Error{"line " + std::to_string(line) + ": " + what};
}

}  // namespace

Result<KeyScript> KeyScript::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) return Error{"more than " + std::to_string(kMaxBytes) + " bytes"};
    KeyScript script;
    size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Skips the newline as well; the limit covers a last line that has none.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Comments go before the ASCII check, so they may hold any text. Without a "#" the whole
        // line stays.
        line = line.substr(0, line.find('#'));
        // The carriage return of a CRLF line ending would fail the ASCII check.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!PlainAscii(line)) return LineError(lineNumber, "a step is plain ASCII text");

        std::array<std::string_view, 3> words;
        const size_t count = SplitWords(line, words);
        if (count == 0) continue;
        if (count != 3) return LineError(lineNumber, "a step is FRAME down|up|press KEY");

        uint64_t frame = 0;
        const auto [stop, ec] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), frame);
        // from_chars stops at the first character that is no digit, so "12x" would pass as 12
        // without the check on where it stopped. A number too large for 64 bits shows in ec.
        if (ec != std::errc() || stop != words[0].data() + words[0].size() || frame < 1 || frame > kMaxFrame)
            return LineError(lineNumber, "frame " + Quoted(words[0]) + " is not a whole number from 1 to " +
                                             std::to_string(kMaxFrame));
        const std::string_view action = words[1];
        if (action != "down" && action != "up" && action != "press")
            return LineError(lineNumber, "action " + Quoted(action) + " is not down, up or press");
        const auto key = KeyCodeFromName(words[2]);
        // None is in the key list like the others, so its name is found and has to be refused
        // here.
        if (!key || *key == KeyCode::None)
            return LineError(lineNumber, "no key is named " + Quoted(words[2]));
        // Holds because the mouse buttons have the highest numbers; a key numbered above them
        // would be refused as well.
        if (*key >= KeyCode::Mouse0) return LineError(lineNumber, Quoted(words[2]) + " is a mouse button");

        if (script.steps_.size() + (action == "press" ? 2 : 1) > kMaxSteps)
            return LineError(lineNumber, "more than " + std::to_string(kMaxSteps) + " steps");
        if (action == "press") {
            script.steps_.push_back({frame, true, *key});
            // A press on frame 10 is down at 10 and up at 11. On the last allowed frame the
            // release falls one past kMaxFrame.
            script.steps_.push_back({frame + 1, false, *key});
        } else {
            script.steps_.push_back({frame, action == "down", *key});
        }
    }
    // Lines may come in any frame order. The sort must be stable, since steps of the same frame
    // are to stay as written.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const KeyStep& a, const KeyStep& b) { return a.frame < b.frame; });
    return script;
}

Result<KeyScript> KeyScript::Load(const std::filesystem::path& file) {
    auto opened = ReadableFile::Open(file);
    if (!opened) return Error{opened.error()};
    auto text = opened->ReadText(kMaxBytes);
    if (!text) return Error{text.error()};
    auto script = Parse(*text);
    if (!script) return Error{file.string() + ": " + script.error()};
    return script;
}

std::span<const KeyStep> KeyScript::At(uint64_t frame) const {
    const auto [first, last] =
        std::equal_range(steps_.begin(), steps_.end(), KeyStep{frame},
                         [](const KeyStep& a, const KeyStep& b) { return a.frame < b.frame; });
    return {first, last};
}

}  // namespace Engine
