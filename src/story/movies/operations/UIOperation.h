#pragma once
// A UI step: shows, moves or closes a picture, plays a UI motion or an illustration, opens or closes a
// panel, shows a tutorial or the notebook.

#include <cstdint>
#include <optional>
#include <string>

#include "data/saves/SVector2.h"
#include "engine/reflect/Types.h"
#include "screens/ScreenEnums.h"
#include "story/movies/DefaultOperation.h"
#include "story/movies/MovieEnums.h"
#include "story/movies/operations/OperationKinds.h"
#include "ui/UIEnums.h"

namespace Zeph {

class UIOperation : public Engine::RecordOf<UIOperation, DefaultOperation> {
public:
    UIOperation() = default;
    explicit UIOperation(const BaseEvent& other) : RecordOf(other) {}

    EUIOperation eUIOperation{};
    int32_t ImageIndex = 0;
    std::optional<std::string> ImageName;  // no picture: showing one does nothing
    float OffsetX = 0;
    float OffsetY = 0;
    float Scale = 1;
    bool fullScreen = false;
    bool AutoClose = false;  // the picture closes by itself after RunTime
    EOnOff onOff{};          // open or close
    EPicShowType picShowType{};
    float picShowTime = 0;  // seconds
    EPicCloseType picCloseType{};
    float picCloseTime = 0;  // seconds
    ECoverType coverType{};
    bool movable = false;  // moves an open picture instead of opening one
    SVector2 moveTarget;
    float moveTime = 0;  // seconds
    UIName uiName{};
    MotionUI motion{};
    EGameGuide gameGuide{};
    MotionPicture picture{};
    bool isPlay = false;  // starts (or stops) the motion or illustration
    bool showNote = false;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
