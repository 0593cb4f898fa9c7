/*
 * Sorts a range of an array in place, either through the comparer's own Sort or, when
 * DoHaveSimpleSort is off, by a quicksort that calls Compare.
 */
#include "core/util/KSObjectUtil.h"

#include <cstddef>
#include <cstdint>

namespace Kestrel {

namespace {

// Each range's first element is the pivot; the part below recurses, the part above loops.
void Sort(std::vector<std::any>& a, KSObjectUtil::CompareBase& comparer, int low, int high) {
    const auto at = [&a](int i) -> std::any& { return a[static_cast<std::size_t>(i)]; };
    while (low < high) {
        // Copying the pivot out leaves a free slot at low, which the two scans fill in turn. With
        // 2, 3, 1 the pivot is 2: 1 moves to the front, 3 to the back, and 2 lands between them.
        std::any pivot = at(low);
        int lo = low;
        int hi = high;
        while (lo < hi) {
            while (lo < hi && comparer.Compare(at(hi), pivot) != -1) --hi;
            at(lo) = at(hi);
            while (lo < hi && comparer.Compare(at(lo), pivot) != 1) ++lo;
            at(hi) = at(lo);
        }
        at(lo) = std::move(pivot);
        Sort(a, comparer, low, lo - 1);
        low = lo + 1;
    }
}

}  // namespace

void KSObjectUtil::QuickSort(std::vector<std::any>* array, CompareBase* comparer, int startIndex, int length) {
    // The sum is taken in 64 bits, as two large ints could overflow.
    if (!array || !comparer || startIndex < 0 || length < 0 ||
        static_cast<int64_t>(startIndex) + length > static_cast<int64_t>(array->size()))
        return;
    comparer->Prepare();
    if (comparer->DoHaveSimpleSort) {
        comparer->Sort(*array, startIndex, length);
        return;
    }
    // A length of 0 makes high less than low, so nothing is touched.
    Sort(*array, *comparer, startIndex, startIndex + length - 1);
}

}  // namespace Kestrel
