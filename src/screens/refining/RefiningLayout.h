#pragma once
// Where the refining trial's words float: each topic name the trial knows has a fixed place, one table
// for box-script languages and one for alphabetic ones, and the places are cut into a 100 × 100 focus
// grid so that pad and keyboard moves go to the visually nearest word.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/localisation/ELanguageName.h"
#include "engine/math/Vector3.h"

namespace Zeph::RefiningLayout {

constexpr int kGridCells = 100;

// The position index of a topic name; none for a name without a place.
std::optional<int> PositionIndex(std::string_view topicName);
std::vector<Engine::Vector3> BoxPositions();
// Russian words are longer: four places move.
std::vector<Engine::Vector3> AlphabetPositions(ELanguageName language);
// Position index → (column, row), row 0 at the top; the first cell found wins, columns first.
std::map<int, std::array<int, 2>> BuildGrid(const std::vector<Engine::Vector3>& positions);
// The locale folder of the word pictures.
std::string PictureFolder(ELanguageName language);

}  // namespace Zeph::RefiningLayout
