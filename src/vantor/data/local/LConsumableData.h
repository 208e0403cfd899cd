#pragma once

#include "vantor/data/local/LBaseSlotData.h"

namespace vantor {

/// What one device has bought and spent of something.
class LConsumableData : public LBaseSlotData {
public:
    static constexpr const char* CLASS_ALIAS_NAME = "LocalData Consumable Data";

    using LBaseSlotData::LBaseSlotData;

    /// May be negative: the device can spend what another one bought.
    double balance() const { return purchaseAmt() - consumeAmt(); }
    /// The sign of `value` is ignored, here and in `consume`.
    void purchase(double value);
    /// Spending that a server is to learn of is counted apart; otherwise it is taken off the purchased amount.
    void consume(double value, bool isSyncWithServer);

    /// Both copies take the larger of each amount.
    IGameCenterSlotData* syncWith(IGameCenterSlotData* serverData) override;

    static double preventCorrupted(double value) { return orElse(value, 0); }

    ClassAlias classAlias() const override { return ClassAlias::of<LConsumableData>(); }
    Value::Map members() const override;
    void setMembers(const Value& members) override;

protected:
    double purchaseAmt() const { return preventCorrupted(_purchaseAmt); }
    void setPurchaseAmt(double value) { change(_purchaseAmt, value); }
    double consumeAmt() const { return preventCorrupted(_consumeAmt); }
    void setConsumeAmt(double value) { change(_consumeAmt, value); }

private:
    void change(double& amount, double value);

    double _purchaseAmt = 0;
    double _consumeAmt = 0;
};

} // namespace vantor
