#pragma once

#include "vantor/data/local/LBaseGroupSlotData.h"

namespace vantor {

class INumericProperty;
class LConsumableData;
class NodeCycle;

/// A balance kept as one consumable per device, so that copies from several devices merge without loss.
class LGroupConsumableData : public LBaseGroupSlotData {
public:
    static constexpr const char* CLASS_ALIAS_NAME = "LocalData Group Consumable Data";

    using LBaseGroupSlotData::LBaseGroupSlotData;

    double balance() const;
    /// The sign of `value` is ignored, here and in `consume`.
    void purchase(double value);
    /// False, with nothing changed, when the balance does not cover it.
    bool consume(double value, bool isSyncWithServer = false);

    /// The balance, never below 0. It is already registered: follow it with a property of your own.
    INumericProperty* balanceProperty();
    void refreshBalanceProperty();

    /// A diagnostic: buys, spends and merges on made-up devices, and traces the balances.
    static void TEST_();

    ClassAlias classAlias() const override { return ClassAlias::of<LGroupConsumableData>(); }

protected:
    IGameCenterSlotData* childFactory(const std::string& id) override;
    LConsumableData* currentDeviceConsumableData();

private:
    Ref<NodeCycle> _registry;
    Ref<INumericProperty> _balanceProperty;
};

} // namespace vantor
