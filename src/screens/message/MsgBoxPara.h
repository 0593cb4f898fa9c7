#pragma once
// What a message box would be opened with: text ids, the kind of buttons and the two answers.

#include <cstdint>
#include <functional>
#include <utility>

#include "ui/UIGlobalTip.h"

namespace Zeph {

struct MsgBoxPara {
    MsgBoxPara(int32_t desc, int32_t s1, int32_t s2, GlobalTipType tipType, std::function<void()> confirm,
               std::function<void()> cancle)
        : _desc(desc),
          _s1(s1),
          _s2(s2),
          _tipType(tipType),
          _confirm(std::move(confirm)),
          _cancle(std::move(cancle)) {}

    int32_t _desc;
    int32_t _s1;
    int32_t _s2;
    GlobalTipType _tipType;
    std::function<void()> _confirm;
    std::function<void()> _cancle;
};

}  // namespace Zeph
