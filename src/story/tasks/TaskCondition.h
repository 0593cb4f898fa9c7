#pragma once
// One condition of a task on the saved story state; its kind says which members count.

#include <cstdint>

#include "engine/reflect/Types.h"
#include "story/tasks/TaskEnums.h"

namespace Zeph {

class TaskCondition : public Engine::RecordOf<TaskCondition> {
public:
    ECountOperation eCountOperation = ECountOperation::None;
    ECakeType eCakeType = ECakeType::没有;
    ELampState eLampState = ELampState::关闭;
    EToiletTime eToiletTime = EToiletTime::没有;
    ENoteBookDay eNoteBookDay = ENoteBookDay::None;
    ERadioDay eRadioDay = ERadioDay::None;
    EBool eBool = EBool::否;
    EMeet eMeet = EMeet::不满足;
    EOutcome eOutCome = EOutcome::None;
    int32_t num = 0;
    EOperator countOperator = EOperator::大于等于;
    int32_t topicId = 0;
    int32_t recordId = 0;
    bool needAcquired = false;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
