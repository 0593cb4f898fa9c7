/*
 * Splits UTF-8 text into characters and builds the typed states of a question, with a run of
 * kBlankMark standing in for the blank until TypedPrefix turns it into underline markup.
 */
#include "screens/reasoning/ReasoningText.h"

#include <algorithm>

namespace Zeph::ReasoningText {

namespace {

// The length is read off the lead byte alone: 0xE6 gives 3, while a continuation byte or anything
// from 0xF8 up gives 1.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool Continues(std::string_view text, size_t from, size_t length) {
    if (from + length > text.size()) return false;
    for (size_t i = from + 1; i < from + length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
    return true;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a value that itself holds the placeholder is
    // not expanded again. `what` must not be empty.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (size_t at = 0; at < text.size();) {
        size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        if (!Continues(text, at, length)) length = 1;
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

std::string Fill(std::string_view format, std::string_view value) {
    return ReplaceAll(std::string(format), kPlaceholder, value);
}

std::string Underline(int length) {
    return "[u]" + std::string(static_cast<size_t>(std::max(length, 0)), ' ') + "[/u]";
}

std::string TypedPrefix(const std::vector<std::string>& typed, size_t count, int blankLength) {
    std::string prefix;
    for (size_t i = 0; i < count && i < typed.size(); ++i) prefix += typed[i];
    // Longest run first: with 5 of 16 marks typed, runs 16 to 6 miss and 5 matches, giving one
    // underline of 5 spaces instead of several short ones.
    for (int run = blankLength; run > 0; --run) {
        const std::string marks(static_cast<size_t>(run), kBlankMark);
        if (prefix.find(marks) != std::string::npos) return ReplaceAll(prefix, marks, Underline(run));
    }
    return prefix;
}

}  // namespace Zeph::ReasoningText
