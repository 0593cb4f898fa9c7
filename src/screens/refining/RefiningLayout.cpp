/*
 * Turns a topic name into an index and the index into a place on the screen. The name table and
 * both coordinate tables share one row order, so a row added to or moved in one must be matched in
 * the others. BuildGrid files the same index under a coarse cell for focus moves, and
 * PictureFolder picks the folder of the word pictures by language.
 */
#include "screens/refining/RefiningLayout.h"

#include <algorithm>

namespace Zeph::RefiningLayout {

namespace {

constexpr std::string_view kNames[] = {"如果那时候", "质询",   "手帐",   "去世的人", "出国", "Teodra",
                                       "被遗忘的人", "Maelis", "孤僻",   "高中时代", "旅行", "药",
                                       "候车棚",     "随身听", "老板娘", "平行世界", "奖金", "抽烟",
                                       "Oskarn",     "Corwen", "Lioren", "夫妇"};

constexpr float kBox[][2] = {{-379, 65}, {-366, -11}, {-375, 103}, {-399, 56}, {-424, -166}, {-345, 19},
                             {416, 87},  {467, 155},  {333, 441},  {626, 295}, {582, 290},   {525, 215},
                             {445, -61}, {330, 468},  {697, 124},  {510, 198}, {594, -139},  {395, 66},
                             {662, 294}, {435, -2},   {318, 461},  {647, -58}};

constexpr float kAlphabet[][2] = {
    {529, 152},  {-387, -80},  {-364, -57}, {-394, -115}, {-376, -198}, {410, 400}, {524, -122}, {509, 8},
    {453, 365},  {-362, -109}, {409, 374},  {493, 184},   {357, -178},  {402, 391}, {590, 3},    {526, 50},
    {386, -177}, {536, 42},    {414, 124},  {624, -5},    {-389, -121}, {460, -193}};

struct Moved {
    int index;
    float x, y;
};
// Overrides by row index into kAlphabet: 19, for instance, drops from (624, -5) to (624, -75).
// Each index must stay inside that table, since AlphabetPositions writes without a check.
constexpr Moved kRussian[] = {{12, 357, -143}, {15, 457, -175}, {19, 624, -75}, {21, 460, -263}};

template <size_t N>
std::vector<Engine::Vector3> Table(const float (&rows)[N][2]) {
    std::vector<Engine::Vector3> positions;
    for (const auto& row : rows) positions.push_back({row[0], row[1], 0});
    return positions;
}

}  // namespace

std::optional<int> PositionIndex(std::string_view topicName) {
    const auto* found = std::find(std::begin(kNames), std::end(kNames), topicName);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<int>(found - std::begin(kNames));
}

std::vector<Engine::Vector3> BoxPositions() {
    return Table(kBox);
}

std::vector<Engine::Vector3> AlphabetPositions(ELanguageName language) {
    std::vector<Engine::Vector3> positions = Table(kAlphabet);
    if (language == ELanguageName::俄语)
        for (const Moved& m : kRussian) positions[static_cast<size_t>(m.index)] = {m.x, m.y, 0};
    return positions;
}

std::map<int, std::array<int, 2>> BuildGrid(const std::vector<Engine::Vector3>& positions) {
    // The bounds start at 0, so the area takes in the origin even if the places all lie on one
    // side of it. For the box table x runs from -424 to 697 and y from -166 to 468, which makes
    // cells of 11.21 by 6.34.
    float maxX = 0, minX = 0, maxY = 0, minY = 0;
    for (const Engine::Vector3& p : positions) {
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
        maxY = std::max(maxY, p.y);
        minY = std::min(minY, p.y);
    }
    const float sx = (maxX - minX) / kGridCells;
    const float sy = (maxY - minY) / kGridCells;
    std::map<int, std::array<int, 2>> grid;
    for (int i = 0; i < kGridCells; ++i)
        for (int j = 0; j < kGridCells; ++j)
            for (size_t k = 0; k < positions.size(); ++k) {
                const int index = static_cast<int>(k);
                // The widened cells overlap at their edges, so a place may fit two of them; an
                // index already filed keeps its first.
                if (grid.contains(index)) continue;
                const Engine::Vector3& p = positions[k];
                // The 0.1 slack keeps a place on the outer edge from being lost to rounding. Box
                // place 14 at (697, 124) lands in column 99, row 54.
                const bool inRow = maxY - sy * j + 0.1f >= p.y && p.y >= maxY - sy * (j + 1) - 0.1f;
                const bool inColumn = minX + sx * i - 0.1f <= p.x && p.x <= minX + sx * (i + 1) + 0.1f;
                if (inRow && inColumn) grid[index] = {i, j};
            }
    return grid;
}

std::string PictureFolder(ELanguageName language) {
    switch (language) {
        case ELanguageName::简体中文:
            return "ZhCHS";
        case ELanguageName::繁体中文:
            return "ZhCHT";
        case ELanguageName::日语:
            return "JaJP";
        case ELanguageName::俄语:
            return "RuRU";
        default:
            return "EnUS";
    }
}

}  // namespace Zeph::RefiningLayout
