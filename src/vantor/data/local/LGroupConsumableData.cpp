/*
 * Keeps one consumable child per device, keyed by the device's identifier, and treats their sum as
 * the shared balance. Purchases and spending are booked on the current device's child, which is
 * made on first use, and then passed on to the balance property. Merging is left to the base
 * group, which matches the children by key.
 */
#include "vantor/data/local/LGroupConsumableData.h"

#include "vantor/data/local/LConsumableData.h"
#include "vantor/data/local/LDeviceUID.h"
#include "vantor/game/cycle/NodeCycle.h"
#include "vantor/game/properties/NumericProperty.h"

namespace vantor {

namespace {

LConsumableData* asConsumable(IGameCenterSlotData* child) {
    auto* consumable = as<LConsumableData>(child);
    if (!consumable) {
        // Throwing keeps a child of another class from being silently left out of the sum.
        throw Error("Unknown consumable data.");
    }
    return consumable;
}

} // namespace

double LGroupConsumableData::balance() const {
    double sum = 0;
    for (const auto& child : _dataList) {
        sum += asConsumable(child)->balance();
    }
    return sum;
}

void LGroupConsumableData::purchase(double value) {
    currentDeviceConsumableData()->purchase(value);
    refreshBalanceProperty();
}

bool LGroupConsumableData::consume(double value, bool isSyncWithServer) {
    // The check uses the sum over all devices, though only this device's child is charged. If
    // another device bought 10 and this one nothing, spending 4 leaves this child at -4 and the
    // sum at 6. Spending the exact balance is allowed.
    if (std::abs(value) > balance()) {
        return false;
    }
    currentDeviceConsumableData()->consume(value, isSyncWithServer);
    refreshBalanceProperty();
    return true;
}

INumericProperty* LGroupConsumableData::balanceProperty() {
    // Made on the first request and then reused, so callers share one property.
    if (!_balanceProperty) {
        const auto property = make<NumericProperty>(balance());
        _balanceProperty = property->setSubvalues(0, NumericProperty::UNBOUNDED, NumericProperty::UNBOUNDED);
        _registry = make<NodeCycle>();
        _registry->registerCycle(_balanceProperty);
    }
    return _balanceProperty;
}

void LGroupConsumableData::refreshBalanceProperty() {
    // If this call is the one that creates the property, it already starts with the current
    // balance.
    balanceProperty()->setValue(balance());
    balanceProperty()->update();
}

void LGroupConsumableData::TEST_() {
    const auto local = make<LGroupConsumableData>();
    const auto server = make<LGroupConsumableData>();
    asConsumable(local->getChild("C"))->purchase(10);
    asConsumable(local->getChild("A"))->purchase(12);
    asConsumable(local->getChild("A"))->consume(3, true);
    asConsumable(server->getChild("B"))->purchase(0);
    asConsumable(server->getChild("C"))->purchase(15);
    trace("[Debug] Balances before the merge: {} and {}", local->balance(), server->balance());
    // Before the merge the balances are 9 + 10 = 19 and 0 + 15 = 15. C then takes the larger
    // purchase, 15, and each side gains the child it lacked, so both end at 9 + 0 + 15 = 24.
    local->syncWith(server);
    trace("[Debug] Balances after the merge: {} and {}", local->balance(), server->balance());
}

IGameCenterSlotData* LGroupConsumableData::childFactory(const std::string& id) {
    const auto child = make<LConsumableData>(id);
    // Adding it here fulfils what `getChild` expects, and the group's list keeps the child alive
    // after the local reference ends.
    addChild(child);
    return child;
}

LConsumableData* LGroupConsumableData::currentDeviceConsumableData() {
    return asConsumable(getChild(LDeviceUID::current()->key()));
}

} // namespace vantor
