#pragma once
// One line for the text screen (a subtitle or a screen text), built by the dialogue operations and
// handed to the screen. It lives in memory only.

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "ui/UIEnums.h"

namespace Zeph {

struct TextParam {
    std::string content;        // in the current language
    std::string originContent;  // in the dialogue table's source language
    ELabelArrange wordArrange{};
    ETextShowType wordShowType{};
    ETextCloseType wordCloseType{};
    float closeTime = 0;         // seconds
    float wordShowInterval = 0;  // seconds per letter
    Engine::Vector2 offset;
    int32_t wordSize = 0;
    Engine::Vector2 wordSpace;
    std::string wordColorStr;  // HTML colour text
    // The text label's effect style: 0 none, 1 shadow, 2 outline, 3 outline in eight directions.
    int32_t wordEffect = 0;
    float effectSize = 0;
    std::string effectColorStr;
    bool forceAutoPlay = false;
    bool dontClose = false;
};

}  // namespace Zeph
