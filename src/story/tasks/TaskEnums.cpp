/*
 * Gives player events their names for the log, such as 5 for 鼠标点击.
 */
#include "story/tasks/TaskEnums.h"

#include "core/EnumNames.h"

namespace Zeph {

std::string NameOf(EPlayerEvent kind) {
    static const Named names[] = {{0, "None"},     {1, "碰撞开始"}, {2, "碰撞离开"}, {3, "鼠标移入"},
                                  {4, "鼠标移出"}, {5, "鼠标点击"}, {6, "关闭"},     {7, "Length"}};
    return NameIn(kind, names);
}

}  // namespace Zeph
