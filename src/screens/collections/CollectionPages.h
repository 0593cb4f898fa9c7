#pragma once
// The paging the collection pages share: a list split into pages of a fixed size, and a page turn that
// keeps the page inside the list and greys the page buttons at its ends.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {
class UILabel;
}

namespace Zeph {

class UIZephButton;

namespace CollectionPages {

inline constexpr uint32_t kPageTurnSound = 105;

// One page for up to perPage entries (an empty list too), else as many as the entries fill.
int PageCount(size_t entries, size_t perPage);

// pageCount pages of at most perPage entries, in order; pages past the entries stay empty.
template <class T>
std::vector<std::vector<T>> Split(const std::vector<T>& entries, size_t perPage, int pageCount) {
    std::vector<std::vector<T>> pages(pageCount > 0 ? static_cast<size_t>(pageCount) : 0);
    for (size_t i = 0; i < entries.size() && perPage > 0; ++i) {
        const size_t page = i / perPage;
        if (page >= pages.size()) break;
        pages[page].push_back(entries[i]);
    }
    return pages;
}

// Moves currentPage by offset, kept within the pages, and makes the left button usable only above the
// first page and the right one only below the last; the page-turn sound plays when the page changed.
// False when there is no page to show.
bool Turn(int& currentPage, int pageCount, int offset, UIZephButton* leftBtn, UIZephButton* rightBtn);

// "2 / 3" on the line while there is more than one page; hidden otherwise.
void ShowPageLine(Engine::UILabel* line, int currentPage, int pageCount);

}  // namespace CollectionPages
}  // namespace Zeph
