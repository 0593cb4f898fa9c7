/*
 * Does the page arithmetic for collection lists: the page count bounds the index that a turn
 * moves, and the page line shows that zero-based index counted from one.
 */
#include "screens/collections/CollectionPages.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "ui/widgets/buttons/UIZephButton.h"
#include "world/AudioSystem.h"

namespace Zeph::CollectionPages {

int PageCount(size_t entries, size_t perPage) {
    if (perPage == 0 || entries <= perPage) return 1;
    // Rounds up, so 7 entries at 3 per page give (7 + 2) / 3 = 3 pages.
    return static_cast<int>((entries + perPage - 1) / perPage);
}

bool Turn(int& currentPage, int pageCount, int offset, UIZephButton* leftBtn, UIZephButton* rightBtn) {
    const int before = currentPage;
    // The outer max is applied last, so with no pages the index lands on 0 rather than -1.
    currentPage = std::max(0, std::min(currentPage + offset, pageCount - 1));
    if (leftBtn) leftBtn->Active(currentPage > 0, true);
    if (rightBtn) rightBtn->Active(currentPage < pageCount - 1, true);
    if (pageCount <= 0) return false;
    if (currentPage != before) AudioSystem::PlayEffect(kPageTurnSound);
    return true;
}

void ShowPageLine(Engine::UILabel* line, int currentPage, int pageCount) {
    if (!line) return;
    line->GetSceneObject().SetActive(pageCount > 1);
    line->SetText(std::to_string(currentPage + 1) + " / " + std::to_string(pageCount));
}

}  // namespace Zeph::CollectionPages
