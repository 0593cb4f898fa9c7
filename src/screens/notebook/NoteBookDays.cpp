/*
 * Maps each notebook day, through constant tables, to its name and to its story day.
 */
#include "screens/notebook/NoteBookDays.h"

#include "core/EnumNames.h"

namespace Zeph {

namespace {

// The first column runs from 0 to 6 and is not the day's number: 4 stands beside the eighth day,
// as there is no entry for a seventh.
constexpr Named kNames[] = {{0, "None"},       {1, "第四天手帐"}, {2, "第五天手帐"}, {3, "第六天手帐"},
                            {4, "第八天手帐"}, {5, "第九天手帐"}, {6, "第十天手帐"}};

struct StoryDay {
    ENoteBookDay day;
    EDay storyDay;
};
constexpr StoryDay kStoryDays[] = {{ENoteBookDay::D4, EDay::第四天}, {ENoteBookDay::D5, EDay::第五天},
                                   {ENoteBookDay::D6, EDay::第六天}, {ENoteBookDay::D8, EDay::第八天},
                                   {ENoteBookDay::D9, EDay::第九天}, {ENoteBookDay::D10, EDay::第十天}};

}  // namespace

std::string NameOf(ENoteBookDay day) {
    return NameIn(day, kNames);
}

EDay NoteBookStoryDay(ENoteBookDay day) {
    for (const StoryDay& entry : kStoryDays)
        if (entry.day == day) return entry.storyDay;
    return EDay::None;
}

}  // namespace Zeph
