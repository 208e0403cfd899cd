/*
 * Gives each recorded keycode a bit and turns key events into masks for the present step and a
 * sequence of snapshots. `keyDown` and `keyUp` come between updates; each event of a recorded key
 * adds a snapshot, and a press is then tested against the combos, which may release a bit of their
 * own. Questions are answered from the masks, the snapshots and the times kept per key. `update`
 * closes the step, so it must run after the questions are asked.
 */
#include "vantor/game/recorders/KeyRecorder.h"

#include "vantor/game/controllers/BaseController.h"
#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {

KeyRecorder::KeyRecorder(ITimer* timer) : _timer(timer) {
    // Room for the kept history and a busy step's events, so that play never has to grow it.
    _keySequence.reserve(64);
    // `isHold` and `appendSnapshot` read the last snapshot without a test, so one must exist from
    // the start.
    restartHistory();
}

IKeyRecorder* KeyRecorder::recordInput(std::uint32_t keycode) {
    _keys[keycode].bit = _keyBit;
    useUpBit();
    return this;
}

IKeyRecorder* KeyRecorder::recordCombo(std::uint32_t comboKeycode, const std::vector<std::uint32_t>& keycodeCombination,
                                       double pressDuration) {
    std::vector<std::uint32_t> bits;
    for (const std::uint32_t keycode : keycodeCombination) {
        bits.push_back(keyOf(keycode).bit);
        // A keycode without a bit could never match, so the keys of a combo have to be recorded
        // before the combo.
        if (bits.back() == 0) {
            throw Error();
        }
    }
    // Takes the bit that `recordInput` hands to `comboKeycode` just below, so the two lines must
    // stay in this order.
    _keyCombinations.push_back(make<PressCombination>(comboKeycode, _keyBit, std::move(bits), pressDuration));
    return recordInput(comboKeycode);
}

void KeyRecorder::useUpBit() {
    _keyBit <<= 1;
    // The thirty-second recording shifts the bit out of the integer, which leaves 0 and throws.
    if (_keyBit == 0) {
        throw Error();
    }
}

KeyRecorder::Key KeyRecorder::keyOf(std::uint32_t keycode) const {
    // Uses `find` so that a question adds no entry. The default key's bit is 0, which makes each
    // mask test false.
    const auto found = _keys.find(keycode);
    return found != _keys.end() ? found->second : Key();
}

void KeyRecorder::addController(IController* controller) {
    _controllers.emplace_back(controller);
}

bool KeyRecorder::hasAnyConnection() const {
    return std::ranges::any_of(_controllers, [](const IController* each) { return each && each->isConnected(); });
}

bool KeyRecorder::hasAllConnection() const {
    // A controller that is gone is skipped here, whereas `hasAnyConnection` counts it as not
    // connected. With no controllers this is true.
    return std::ranges::all_of(_controllers, [](const IController* each) { return !each || each->isConnected(); });
}

void KeyRecorder::connect() {
    visitForwards(_controllers, [](IController* controller) { controller->connect(); });
}

void KeyRecorder::disconnect(bool autoRelease) {
    // Cleared before `keyUpAll`, so that the releases made there survive until the next update.
    _pressInFrame = _releaseInFrame = 0;
    if (autoRelease) {
        keyUpAll();
    }
    visitForwards(_controllers, [](IController* controller) { controller->disconnect(); });
}

void KeyRecorder::keyDown(std::uint32_t keycode) {
    Key& key = _keys[keycode];
    // A repeated key-down while the key is held ends here, so it neither restarts the hold time
    // nor counts as a new press.
    if (std::exchange(key.isDown, true) || key.bit == 0) {
        return;
    }
    _pressInFrame |= key.bit;
    key.pressTimeStamp = _timer->now();
    appendSnapshot(key.bit, 0);
    detectCombination();
}

void KeyRecorder::keyUp(std::uint32_t keycode) {
    Key& key = _keys[keycode];
    const bool wasDown = std::exchange(key.isDown, false);
    if (key.bit == 0) {
        return;
    }
    // A lone key-up has a hold of 0 seconds but is still released below.
    key.lastHoldDuration = wasDown ? _timer->now() - key.pressTimeStamp : 0;
    key.pressTimeStamp = 0;
    release(key.bit);
}

void KeyRecorder::keyUpAll() {
    for (const auto& [keycode, key] : _keys) {
        if (key.isDown) {
            keyUp(keycode);
        }
    }
}

void KeyRecorder::release(std::uint32_t bit) {
    _releaseInFrame |= bit;
    appendSnapshot(0, bit);
}

void KeyRecorder::appendSnapshot(std::uint32_t downBits, std::uint32_t upBits) {
    _keySequence.push_back(BaseKey(*_timer, downBits, upBits, &_keySequence.back()));
}

void KeyRecorder::detectCombination() {
    // The combo recorded first wins and the rest are not tried, so a long combo must be recorded
    // before a shorter one that ends it.
    for (const IKeyCombination* combination : _keyCombinations) {
        if (combination->matchCombo(_keySequence)) {
            release(combination->keyBit());
            return;
        }
    }
}

bool KeyRecorder::isHoldShorter(std::uint32_t keycode1, std::uint32_t keycode2) const {
    return isHold(keycode1) && (!isHold(keycode2) || keyOf(keycode1).pressTimeStamp > keyOf(keycode2).pressTimeStamp);
}

bool KeyRecorder::isHoldingFor(double minDuration, std::uint32_t keycode) const {
    const std::uint32_t bit = keyOf(keycode).bit;
    if (bit == 0) {
        return false;
    }
    double held = 0;
    for (std::size_t i = _keySequence.size(); i-- > 0;) {
        const BaseKey& key = _keySequence[i];
        const bool holdsKey = key.press & bit;
        // Snapshots up to this index belong to earlier steps. They may only lengthen a hold that
        // newer ones have begun to add up, so a step without key events answers false.
        if (i <= _lastProcessedIndex && (held == 0 || !holdsKey)) {
            return false;
        }
        held = holdsKey ? held + key.deltaTime : 0;
        if (held >= minDuration) {
            return true;
        }
    }
    return false;
}

bool KeyRecorder::isHoldAndReleasedFor(double minDuration, std::uint32_t keycode) const {
    return isReleased(keycode) && keyOf(keycode).lastHoldDuration >= minDuration;
}

void KeyRecorder::init() {
    LeafCycle::init();
    restartHistory();
}

void KeyRecorder::restartHistory() {
    _keySequence.assign(1, BaseKey(*_timer, 0, 0, nullptr));
    _lastProcessedIndex = 0;
}

void KeyRecorder::reset(std::string_view type) {
    LeafCycle::reset(type);
    _pressInFrame = _releaseInFrame = 0;
}

bool KeyRecorder::update() {
    _pressInFrame = _releaseInFrame = 0;
    // At least one snapshot stays, even if the limit is set to 0 or less.
    const auto kept = std::max(MAX_KEY_RECORD, 1);
    if (std::ssize(_keySequence) > kept) {
        _keySequence.erase(_keySequence.begin(), _keySequence.end() - kept);
    }
    // Taken after the trimming, which shifts the indices: 25 snapshots cut to 20 give 19.
    _lastProcessedIndex = _keySequence.size() - 1;
    return true;
}

bool KeyRecorder::destroy(bool validateDispose) {
    if (!LeafCycle::destroy(validateDispose)) {
        return false;
    }
    _keys.clear();
    _keyCombinations.clear();
    _controllers.clear();
    restartHistory();
    return true;
}

} // namespace vantor
