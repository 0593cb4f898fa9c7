#pragma once
// The question texts of the reasoning panel: a question is a format with one placeholder "{0}" for the
// blank, typed out character by character with the blank drawn as an underlined run of spaces.

#include <string>
#include <string_view>
#include <vector>

namespace Zeph::ReasoningText {

constexpr std::string_view kPlaceholder = "{0}";
constexpr char kBlankMark = '@';

// The characters of a UTF-8 text, each as its own bytes; a broken sequence counts byte by byte.
std::vector<std::string> Characters(std::string_view text);
// The format with every placeholder replaced by `value`.
std::string Fill(std::string_view format, std::string_view value);
// An underlined run of `length` spaces.
std::string Underline(int length);
// The first `count` characters of the typed text, in which the longest run of blank marks (every
// occurrence of it) shows as an underline of its length.
std::string TypedPrefix(const std::vector<std::string>& typed, size_t count, int blankLength);

}  // namespace Zeph::ReasoningText
