/*
 * Finds the name of a story picture by looking its number up in a fixed table through NameIn.
 */
#include "screens/save/PictureName.h"

#include "core/EnumNames.h"

namespace Zeph {

std::string NameOf(MotionPicture picture) {
    // Rows are keyed by number, not by position, as the numbers have gaps: 14 is followed by 23.
    // Picture 27 gives CG13.
    static const Named names[] = {
        {0, "None"},    {2, "CG02"},    {4, "CG04"},    {5, "CG05_1"},  {6, "CG05_2"},    {7, "CG06_1"},
        {8, "CG06_2"},  {9, "CG06_3"},  {11, "CG08"},   {12, "CG09"},   {13, "CG10_1"},   {14, "CG10_2"},
        {23, "CG11"},   {24, "CG12"},   {25, "CG21_1"}, {26, "CG21_2"}, {27, "CG13"},     {28, "CG17"},
        {29, "CG18_1"}, {30, "CG18_2"}, {31, "CG18_3"}, {32, "CG18_4"}, {33, "CG19"},     {34, "CG20"},
        {35, "透黑"},   {36, "纯黑"},   {37, "欠条"},   {38, "纸条"},   {39, "咖啡手帐"}, {40, "多人对话"},
    };
    return NameIn(picture, names);
}

}  // namespace Zeph
