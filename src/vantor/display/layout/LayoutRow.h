#pragma once

#include "vantor/Prelude.h"

#include <string>
#include <vector>

namespace vantor {

/// The names of the areas that something spans.
using AreaNames = std::vector<std::string>;

/// One area of a row. In a designer, cells without a width share what the others leave.
struct LayoutCell {
    /// The name of a cell that takes up room and makes no area.
    static constexpr const char* SPACE = "SPACE";

    std::string name;
    double width = NaN;
};

/// A band of cells; without cells it is a vertical spacer. In a designer, rows without a height share what the others
/// leave.
struct LayoutRow {
    double height = NaN;
    std::vector<LayoutCell> cells = {};
};

/// A row of the cells with a spacer of `gap` between each two, and one at each end. Spacers of 0 are left out.
LayoutRow spacedRow(double height, const std::vector<LayoutCell>& cells, double gap, double leftPadding = 0,
                    double rightPadding = 0);
std::vector<LayoutCell> cellsOfWidth(const AreaNames& names, double width);

} // namespace vantor
