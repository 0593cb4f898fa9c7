#pragma once
// The rows of the audio table by name: music 1-15, ambience and effects 100-145, interface sounds
// 300-319. Every sound request names one; the member names appear in log lines.

#include <cstdint>
#include <string>

namespace Zeph {

enum class EAudioId : uint32_t {
    None = 0,
    回忆 = 1,
    紧张 = 2,
    日常 = 3,
    推理 = 4,
    Oskarn吉他 = 5,
    主题曲 = 6,
    甜蜜 = 7,
    欢快 = 8,
    夏之追忆 = 9,
    夜晚 = 10,
    傍晚 = 11,
    结局夜晚 = 12,
    忧伤 = 13,
    快节奏 = 14,
    拍卡 = 15,
    夜晚蝉鸣环境音 = 100,
    街道蝉鸣环境音 = 101,
    公园环境音 = 102,
    下雨环境音 = 103,
    音叉 = 104,
    翻页 = 105,
    公交车 = 108,
    脚步声女 = 109,
    脚步声Oskarn = 110,
    脚步声Brannoc = 111,
    雪花屏 = 113,
    写字 = 114,
    风铃 = 115,
    鸟叫 = 116,
    台灯 = 117,
    开门 = 129,
    收音机 = 131,
    锁链断裂 = 138,
    锁链进入 = 139,
    拍卡按下 = 140,
    拍卡扣血 = 141,
    拍卡翻转 = 142,
    拍卡cutIn = 143,
    拍卡胜利 = 144,
    拍卡失败 = 145,
    交互提示 = 300,
    交互执行 = 301,
    气泡对话 = 302,
    对话打开 = 303,
    对话继续 = 304,
    提示框打开 = 305,
    提示框取消 = 306,
    提示框确认 = 307,
    界面打开 = 308,
    界面关闭 = 309,
    界面切换 = 310,
    点击 = 311,
    勾选 = 312,
    确认 = 313,
    禁用 = 314,
    信息提示 = 315,
    选项切换 = 316,
    长按确认 = 317,
    打开剧情树 = 318,
    打开Maelis手帐 = 319,
};

// The member name of an id, or its decimal digits for an id without one.
std::string NameOf(EAudioId id);

}  // namespace Zeph
