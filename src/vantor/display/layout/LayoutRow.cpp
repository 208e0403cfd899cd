/*
 * Builds the cell lists for evenly spaced or evenly sized rows, with spacers as ordinary cells
 * under a reserved name.
 */
#include "vantor/display/layout/LayoutRow.h"

namespace vantor {

LayoutRow spacedRow(double height, const std::vector<LayoutCell>& cells, double gap, double leftPadding,
                    double rightPadding) {
    LayoutRow row{height};
    const auto addSpacer = [&row](double width) {
        // NaN differs from 0, so a NaN gap is kept and becomes a flexible spacer in a designer.
        if (width != 0) {
            row.cells.push_back({LayoutCell::SPACE, width});
        }
    };
    addSpacer(leftPadding);
    for (const LayoutCell& cell : cells) {
        if (&cell != &cells.front()) {
            addSpacer(gap);
        }
        row.cells.push_back(cell);
    }
    addSpacer(rightPadding);
    return row;
}

std::vector<LayoutCell> cellsOfWidth(const AreaNames& names, double width) {
    std::vector<LayoutCell> cells;
    for (const std::string& name : names) {
        cells.push_back({name, width});
    }
    return cells;
}

} // namespace vantor
