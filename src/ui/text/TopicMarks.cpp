/*
 * Scans text for brace marks and reports their byte ranges and names; the replacement function
 * copies the text between those ranges and lets the caller supply the rest. Marks come out in text
 * order and never overlap, which the copying relies on.
 */
#include "ui/text/TopicMarks.h"

#include "engine/ui/text/Utf8Reader.h"

namespace Zeph {

namespace {

// White space as regular expressions know it: the ASCII controls, NEL and the Unicode separators.
bool IsWhite(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

std::vector<TopicMark> FindTopicMarks(std::string_view text) {
    std::vector<TopicMark> marks;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        if (open == std::string_view::npos) break;
        size_t runEnd = open + 1;
        size_t lastClose = std::string_view::npos;
        while (runEnd < text.size()) {
            size_t next = runEnd;
            if (IsWhite(Engine::NextCodePoint(text, next))) break;
            // Overwritten by each later brace, so "{a}b} {c" gives one mark over bytes 0 to 5,
            // named "ab".
            if (text[runEnd] == '}') lastClose = runEnd;
            runEnd = next;
        }
        if (lastClose == std::string_view::npos) {
            // No other "{" in this run could close either, so the search resumes at the white
            // space or the end.
            at = runEnd;
            continue;
        }
        TopicMark mark{open, lastClose + 1, {}};
        for (const char c : text.substr(open, mark.end - open))
            if (c != '{' && c != '}') mark.name += c;
        marks.push_back(std::move(mark));
        at = lastClose + 1;
    }
    return marks;
}

std::string ReplaceTopicMarks(std::string_view text,
                              const std::function<std::string(std::string_view)>& wrap) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (const TopicMark& mark : FindTopicMarks(text)) {
        out.append(text.substr(at, mark.begin - at));
        out += wrap(mark.name);
        at = mark.end;
    }
    // Copies the tail after the last mark, or the whole text when there are none.
    out.append(text.substr(at));
    return out;
}

}  // namespace Zeph
