#pragma once
// The framework's sorter: a range of an array of objects ordered by a comparer, which by default sorts
// the range itself.

#include <any>
#include <vector>

namespace Kestrel {

class KSObjectUtil {
public:
    class CompareBase {
    public:
        virtual ~CompareBase() = default;
        // Only the exact results -1 and 1 order two objects.
        virtual int Compare(const std::any& /*a*/, const std::any& /*b*/) { return 0; }
        virtual void Prepare() {}
        virtual void Sort(std::vector<std::any>& /*array*/, int /*startIndex*/, int /*length*/) {}

        bool DoHaveSimpleSort = true;
    };

    // Sorts array[startIndex .. startIndex + length - 1]; nothing when the comparer is missing or the range
    // leaves the array. Not stable.
    static void QuickSort(std::vector<std::any>* array, CompareBase* comparer, int startIndex, int length);
};

}  // namespace Kestrel
