/*
 * Counts bought and spent amounts as two separate totals, from which the balance is worked out.
 * Changes go through `change`, which clears the saved flag only if the number differs; loading
 * writes the fields directly and leaves the restored flag alone.
 */
#include "vantor/data/local/LConsumableData.h"

#include <algorithm>

namespace vantor {

void LConsumableData::purchase(double value) {
    setPurchaseAmt(purchaseAmt() + std::abs(preventCorrupted(value)));
}

void LConsumableData::consume(double value, bool isSyncWithServer) {
    const double amount = std::abs(preventCorrupted(value));
    // With 10 purchased, consuming 3 gives a balance of 7 either way: as 10 - 3 if synced, as 7 -
    // 0 if not.
    if (isSyncWithServer) {
        setConsumeAmt(consumeAmt() + amount);
    } else {
        setPurchaseAmt(purchaseAmt() - amount);
    }
}

IGameCenterSlotData* LConsumableData::syncWith(IGameCenterSlotData* serverData) {
    if (auto* server = as<LConsumableData>(serverData)) {
        // Taking the larger totals instead of adding them lets the same merge be repeated without
        // counting twice. Purchased 10 and consumed 3 merged with 8 and 5 gives 10 and 5 in both
        // copies.
        const double purchased = std::max(purchaseAmt(), server->purchaseAmt());
        const double consumed = std::max(consumeAmt(), server->consumeAmt());
        for (LConsumableData* copy : {this, server}) {
            copy->setPurchaseAmt(purchased);
            copy->setConsumeAmt(consumed);
        }
    }
    return this;
}

Value::Map LConsumableData::members() const {
    Value::Map members = LBaseSlotData::members();
    members["_purchaseAmt"] = _purchaseAmt;
    members["_consumeAmt"] = _consumeAmt;
    return members;
}

void LConsumableData::setMembers(const Value& members) {
    LBaseSlotData::setMembers(members);
    _purchaseAmt = members["_purchaseAmt"].toNumber();
    _consumeAmt = members["_consumeAmt"].toNumber();
}

void LConsumableData::change(double& amount, double value) {
    if (amount != value) {
        amount = value;
        setRevisionUnsaved();
    }
}

} // namespace vantor
