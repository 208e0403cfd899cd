#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/data/lists/SimpleListItemData.h"
#include "vantor/display/components/DrillDownList.h"

namespace cadenzo {

/// A list that shows one of its rows between two arrows, and is moved only by them. The row shown is the selected one.
class Stepper : public DrillDownList {
public:
    using Rows = std::vector<Ref<SimpleListItemData>>;

    Stepper(const Rows& rows, Size rowSize, double arrowSize, const StyleTokens& rowStyle);

    /// The selected row's storage, or the first row's.
    const Value& storage() const;
    void showRow(int index);
    /// Shows the row that stores `value`, or else the first.
    void matchStorage(const Value& value);
    /// Disabled, it hides its arrows and greys its rows.
    void setIsEnabled(bool value) override;

    /// Runs when the player has pressed an arrow, and never for a row that was shown from outside.
    std::function<void()> onStep;

protected:
    void onCreated() override;
    void preHandler() override { stepBy(-1); }
    void nextHandler() override { stepBy(1); }

private:
    void stepBy(int rows);
};

} // namespace cadenzo
