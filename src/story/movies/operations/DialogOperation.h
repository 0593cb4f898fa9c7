#pragma once
// A dialogue step: a portrait dialogue line, a speech bubble, a subtitle, a screen text or an emote.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Enums.h"
#include "data/saves/SVector2.h"
#include "data/tables/TableRecords.h"
#include "engine/reflect/Containers.h"
#include "engine/reflect/Types.h"
#include "story/movies/ColorInfo.h"
#include "story/movies/DefaultOperation.h"
#include "story/movies/MovieEnums.h"
#include "story/movies/operations/OperationKinds.h"
#include "ui/UIEnums.h"
#include "world/WorldEnums.h"

namespace Zeph {

class DialogOperation : public Engine::RecordOf<DialogOperation, DefaultOperation> {
public:
    DialogOperation() = default;
    explicit DialogOperation(const BaseEvent& other) : RecordOf(other) {}

    ECharacterType characterType{};  // not read
    int32_t characterId = 0;         // the role that shows an emote
    EDialogOperation eDialogOperation{};
    int32_t dialogId = 0;      // the dialogue-table row
    float AdditionalTime = 0;  // seconds added to a subtitle's run time
    ECharacterExpress eCharacterExpress{};
    EOnOff onOff{};  // screen text: show or close
    SVector2 textOffset;
    SVector2 textSpace;  // character and line spacing
    int32_t textSize = 40;
    ELabelArrange textArrange{};
    ETextShowType textShowType{};
    ETextCloseType textCloseType{};
    float textCloseTime = 3;         // seconds
    float textShowInterval = 0.05f;  // seconds per letter
    std::shared_ptr<ColorInfo> textColor = std::make_shared<ColorInfo>();
    ELabelEffect textEffect{};
    float textEffectSize = 2;
    std::shared_ptr<ColorInfo> textEffectColor = std::make_shared<ColorInfo>();
    bool forceAutoPlay = false;  // the line advances by itself
    bool dontClose = false;      // the text screen stays open after the line
    EDay dialogDay{};            // not read

    // Caches: not stored, never read.
    std::string textFilter;
    std::optional<Engine::Dictionary<int32_t, std::string>> dialogDic;
    std::shared_ptr<DialogTable> dialogTable;
    int32_t lastDialogId = 0;
    std::string lastTextFilter;
    EDay lastDialogDay{};
    EDialogOperation lastDialogType{};
    // Not stored: its last execution put no text on screen (the line's row or the text screen is
    // missing), so the step holds only its run time instead of waiting for a screen that never closes.
    bool noTextShown = false;

    // Whether the movie holds this main-line step until the player continues.
    bool WaitsForPlayer() const;
    // Kind 4: shows the line in the text screen laid out by this step, or closes every text screen.
    void ShowText();
    // Kind 11: the role shows the emote over its head.
    void PlayCharacterExpress() const;
    // RunTime becomes AdditionalTime + the clip's time, or + 2 s without a clip; returns the log text.
    std::string SetRunTime(float clipTime);

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
