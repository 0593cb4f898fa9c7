/*
 * Gives messages fixed numbers in blocks of a hundred, so that an id's first digit tells its
 * group, and leaves room in each block for more.
 */
#pragma once
// The framework's message ids. The camera hub handles 300 to 304.

#include <cstdint>

namespace Kestrel {

// The ids are int32_t constants like KSMsg::id, so they compare with it without a cast and can
// serve as case labels. Numbers run without gaps inside a block: 100 to 102, 200 to 210, 300 to
// 304 and 400 to 403. A new id needs an unused number.
struct KSMsgType {
    static constexpr int32_t MSG_ONPENCONSOLE = 100;
    static constexpr int32_t MSG_EXITGAME = 101;
    static constexpr int32_t MSG_SERVERTIME = 102;
    static constexpr int32_t MSG_HST_PUSHMOVE = 200;
    static constexpr int32_t MSG_HST_JUMP = 201;
    static constexpr int32_t MSG_HST_PRESSCANCEL = 202;
    static constexpr int32_t MSG_HST_SEL_TM = 203;
    static constexpr int32_t MSG_HST_AUTOSELECT = 204;
    static constexpr int32_t MSG_HST_ASSIST = 205;
    static constexpr int32_t MSG_HST_NEAREST_NPC = 206;
    static constexpr int32_t MSG_HST_SKILLMOVE = 207;
    static constexpr int32_t MSG_HST_CLOSEMENU = 208;
    static constexpr int32_t MSG_HST_TAP = 209;
    static constexpr int32_t MSG_CAST_SKILL = 210;
    static constexpr int32_t MSG_CAM_ROTATE = 300;
    static constexpr int32_t MSG_CAM_ZOOMING = 301;
    static constexpr int32_t MSG_CAM_QUICKRECOVER = 302;
    static constexpr int32_t MSG_CAM_PUSH = 303;
    static constexpr int32_t MSG_CAM_HOME_MOVE = 304;
    static constexpr int32_t MSG_HOME_FURNITURE_SELECT = 400;
    static constexpr int32_t MSG_HOME_FURNITURE_MOVE_STAR = 401;
    static constexpr int32_t MSG_HOME_FURNITURE_MOVING = 402;
    static constexpr int32_t MSG_HOME_FURNITURE_MOVE_END = 403;
};

}  // namespace Kestrel
