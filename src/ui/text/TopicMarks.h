#pragma once
// The topic marks of a dialogue text: each runs from a "{" to the last "}" before the next white space,
// and names the topic by what it holds with every brace taken out. The typed texts, the speech bubbles
// and the dialogue log all read them this one way.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zeph {

struct TopicMark {
    size_t begin;  // byte offset of the "{"
    size_t end;    // one past the closing "}"
    std::string name;
};

std::vector<TopicMark> FindTopicMarks(std::string_view text);
// The text with every mark replaced by what wrap makes of its name.
std::string ReplaceTopicMarks(std::string_view text,
                              const std::function<std::string(std::string_view)>& wrap);

}  // namespace Zeph
