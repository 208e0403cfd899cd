/*
 * Checks the numeric and text properties of the game, the followers that trail them and the
 * binders that show them. Values change by direct setter calls, and update() is then called by
 * hand in place of a game loop, so a single update can be checked on its own. The order matters: a
 * setter changes the number at once, while bound views and followers move only when update() runs.
 * Binders, followers and text functions are built on a pointer to the property they read, so that
 * property is declared before them and stays alive through the test.
 */
#include "Probe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "vantor/game/binders/NumericBinder.h"
#include "vantor/game/properties/AngularProperty.h"
#include "vantor/game/properties/CounterProperty.h"
#include "vantor/game/properties/DelayFactorNumericProperty.h"
#include "vantor/game/properties/ExperienceProperty.h"
#include "vantor/game/properties/TextProperty.h"
#include "vantor/game/timers/Timer.h"

using namespace support;

namespace {

/// Minimum, value, ceiling, maximum.
std::vector<double> numbersOf(const INumericProperty& property) {
    return {property.minimum(), property.value(), property.ceiling(), property.maximum()};
}

// Reads the value after each update, so the starting value is not part of the result.
std::vector<double> valuesOver(INumericProperty& property, int updates) {
    std::vector<double> values;
    while (std::ssize(values) < updates) {
        property.update();
        values.push_back(property.value());
    }
    return values;
}

// The property keeps minimum <= value <= ceiling <= maximum by pulling numbers into range. 80 is
// cut to the ceiling of 60 and stays 60 when the ceiling later rises to 90. NaN sets the value to
// the ceiling.
TEST(NumericProperty, KeepsItsValueAndBoundsInOrder) {
    NumericProperty number;
    number.setSubvalues(0, 60, 100)->setValue(80);
    number.setCeiling(90);
    EXPECT_THAT(numbersOf(number), ElementsAre(0, 60, 90, 100));
    number.setValue(NaN);
    EXPECT_EQ(number.value(), 90);
    number.setAutoCeiling(false);
    // Lowering the maximum to 5 drags ceiling and value down with it. The next call lifts that 5
    // to the new minimum of 10.
    number.setMaximum(5);
    EXPECT_THAT(numbersOf(number), ElementsAre(0, 5, 5, 5));
    number.setSubvalues(10, 20, 30);
    // A ceiling above the maximum is refused with an error instead of being clamped, and the
    // numbers of the call before it stay in place.
    EXPECT_THROW(number.setSubvalues(0, 100, 50), Error);
    EXPECT_THAT(numbersOf(number), ElementsAre(10, 10, 20, 30));

    // The constructor clamps an angle, so 7 becomes a full turn, while abs() wraps it, so -1
    // becomes a full turn less 1.
    EXPECT_EQ(AngularProperty(7).value(), 2 * PI);
    EXPECT_DOUBLE_EQ(AngularProperty::abs(-1), 2 * PI - 1);
}

// Texts are cut toward zero, so 99.999 of 100 reads 99% and a bar never claims to be full too
// early. A percentage is measured from the minimum: 51 between 50 and 53 is 1/3, or 33%. An empty
// range gives 0% instead of a division by zero, and -0.5 loses its sign along with its fraction.
TEST(NumericProperty, TextsCutTheTrueFigure) {
    NumericProperty number;
    const auto whole = NumericProperty::buildRoundUpToStringFunc(&number);
    const auto percent = NumericProperty::buildPercentageToStringFunc(&number);
    const auto grouped = NumericProperty::buildSeperatorToStringFunc(&number);
    const struct {
        ToStringFunc form;
        double minimum, value, maximum;
        const char* text;
    } cases[] = {
        {whole, -9, -2.7, 9, "-2"},
        {whole, -9, -0.5, 9, "0"},
        {NumericProperty::buildRoundUpToStringFunc(&number, 2), 0, 0.29, 1, "0.29"},
        {NumericProperty::buildDetailValuesToStringFunc(&number), 0, 12.7, 25, "12 / 25"},
        {NumericProperty::buildPercentageToStringFunc(&number, 1), 0, 33.35, 100, "33.3%"},
        {percent, 0, 29, 100, "29%"},
        {percent, 0, 99.999, 100, "99%"},
        {percent, 50, 51, 53, "33%"},
        {percent, 0, 0, 0, "0%"},
        {grouped, -1e7, 1234567.9, 1e7, "1,234,567"},
        {grouped, -1e7, -123, 1e7, "-123"},
        {grouped, -1e7, -1000, 1e7, "-1,000"},
    };
    for (const auto& [form, minimum, value, maximum, text] : cases) {
        // The range is set before the value, because a value set first would be clamped to the
        // range of the previous row. Passing the maximum as the ceiling too keeps the ceiling from
        // cutting the value.
        number.setSubvalues(minimum, maximum, maximum)->setValue(value);
        EXPECT_EQ(form(), text);
    }
    // In binary floating point 0.29 * 100 is slightly below 29, so plain cutting gives 0.28. The
    // text functions above must make up for this, as they show 0.29 and 29% for the same figure.
    EXPECT_EQ(NumericProperty::roundToDecimal(0.29, 2), 0.28);
}

TEST(TextBinder, WritesAtOnceAndThenOncePerUpdateThatFollowsAChange) {
    NumericProperty combo(3);
    combo.prefix = "x";
    const auto label = make<Label>();
    Log shown;
    // Creating the binder already writes the text. The callback is attached afterwards, so that
    // first write is not logged.
    TextBinder::createLabelBinder(&combo, label)->onRefreshFunc = [&](auto*, auto*) { shown.push_back(label->text()); };
    EXPECT_EQ(label->text(), "x3");

    combo.setValue(4);
    combo.setValue(5);
    // The delta spans both changes since the property was set up, from 3 to 5, and one update
    // turns them into one write.
    EXPECT_EQ(combo.delta(), 2);
    combo.update();
    // Setting the same value again is no change, so the next update writes nothing. The 6 is never
    // shown either, because the property is disposed before another update.
    combo.setValue(5);
    combo.update();
    combo.setValue(6);
    combo.dispose();
    EXPECT_THAT(shown, ElementsAre("x5"));
}

TEST(TextBinder, NeedsTheMemberAndOutlivesItsTarget) {
    TextProperty title("Easy");
    EXPECT_THAT([&] { TextBinder::createNormalBinder(&title, make<Sprite>(), "label"); },
                FailsWith("Cannot bind to a displayobject since it does not have \"label\" property."));
    // No button is passed in, so the binder makes its own, and nothing else here keeps it alive.
    // After collect() the binder finds its target gone, and the update must still pass without it.
    const TextBinder* binder = TextBinder::createButtonBinder(&title);
    EXPECT_EQ(as<Button>(binder->displayObject())->label(), "Easy");
    Object::collect();
    title.setValue(12);
    title.update();
    EXPECT_EQ(binder->displayObject(), nullptr);
    EXPECT_EQ(title.toString(), "12");
}

// Records what a binder writes, in the order value, delay value, ceiling, maximum. A slot that the
// binder leaves alone stays 0.
struct Bar : IVisualNumeric {
    double value() const override { return numbers[0]; }
    void setValue(double value) override { numbers[0] = value; }
    double delayValue() const override { return numbers[1]; }
    void setDelayValue(double value) override { numbers[1] = value; }
    double ceiling() const override { return numbers[2]; }
    void setCeiling(double value) override { numbers[2] = value; }
    double maximum() const override { return numbers[3]; }
    void setMaximum(double value) override { numbers[3] = value; }

    std::array<double, 4> numbers{};
};

// The property runs from 50 to 185 with a ceiling of 100, and the follower stands at 66 after its
// one update. The offset binder subtracts the minimum of 50 throughout: 70, 66, 100 and 185 become
// 20, 16, 50 and 135. The dynamic binder takes each slot from its own source, so the follower's
// value of 66 lands in the ceiling, and the null source leaves its slot untouched.
TEST(NumericBinder, ShowsAPropertyPlainlyFromItsMinimumOrPieceByPiece) {
    NumericProperty experience(65);
    experience.setSubvalues(50, 100, 185);
    const auto follower = DelayNumericProperty::createNormalDelayNumeric(&experience);
    Bar plain;
    Bar offset;
    Bar dynamic;
    NumericBinder::createSingleSourceBinder(&experience, &plain);
    NumericBinder::createOffsetSingleSourceBinder(&experience, &offset, follower);
    NumericBinder::createDynamicSourceBinder(&experience, nullptr, follower, &experience, &dynamic);
    follower->init();
    experience.setValue(70);
    experience.update();
    follower->update();
    EXPECT_THAT(plain.numbers, ElementsAre(70, 0, 100, 185));
    EXPECT_THAT(offset.numbers, ElementsAre(20, 16, 50, 135));
    EXPECT_THAT(dynamic.numbers, ElementsAre(70, 0, 66, 185));
}

TEST(CounterProperty, CountsASecondDownInFiftyStepsAndShowsEachOne) {
    CounterProperty counter(make<Timer>(), 0, 0, 0, 0.01, 1, false);
    counter.setCounter(0, 0, 1, true);
    counter.isCountDown = true;
    counter.setToStringFunc(CounterProperty::buildToStringInSMFunc(&counter));
    int completions = 0;
    counter.onCountDownCompletedFunc = [&] { ++completions; };
    counter.init();
    counter.update();
    EXPECT_EQ(counter.toString(), "01:00");

    counter.start();
    // From 98 down to 0 in twos makes 50 updates of 0.02 seconds. That step has no exact binary
    // form, so comparing each text would reveal a hundredth lost to accumulated rounding.
    for (int hundredths = 98; hundredths >= 0; hundredths -= 2) {
        EXPECT_EQ(completions, 0);
        counter.update();
        EXPECT_EQ(counter.toString(), fmt::format("00:{:02}", hundredths));
    }
    // One update past zero must not report completion a second time. start(true) then puts the
    // full second back.
    counter.update();
    EXPECT_EQ(completions, 1);
    counter.start(true);
    EXPECT_THAT(numbersOf(counter), ElementsAre(0, 1, 1, 1));
}

// Counts to three seconds at 50 updates a second. A completion is logged as a negative number,
// which shows that at update 150 the last step is reported before the completion, and that the
// remaining updates up to 199 report nothing.
TEST(CounterProperty, CountsUpAndReportsEachStepSize) {
    CounterProperty counter(make<Timer>(), 0, 0, 3);
    counter.setCounter();
    int update = 0;
    std::vector<int> reports;
    counter.onStepCompletedFunc = [&] { reports.push_back(update); };
    counter.onCountDownCompletedFunc = [&] { reports.push_back(-update); };
    while (++update < 200) {
        counter.update();
    }
    EXPECT_THAT(reports, ElementsAre(50, 100, 150, -150));
}

// Forms without a fraction of a second differ in rounding: 725.5 seconds is 00:12:06 in the first
// form, rounded up, but 7384.5 is 123:04, cut. Hours start again after a day, while minutes or
// seconds that lead a text run on, as in 725:50. The padding text also replaces a zero, so zero
// seconds padded with "-" read "--".
TEST(CounterProperty, HasClockForms) {
    NumericProperty time;
    const struct {
        ToStringFunc form;
        double seconds;
        const char* text;
    } cases[] = {
        {CounterProperty::buildToStringInHMSFunc(&time), 725.5, "00:12:06"},
        {CounterProperty::buildToStringInHMSFunc(&time, ""), 86400 + 725.5, "0:12:6"},
        {CounterProperty::buildToStringInHMSMFunc(&time), 725.5, "00:12:05:0500"},
        {CounterProperty::buildToStringInMSMFunc(&time, "-", "."), 60.05, "-1.--.-5"},
        {CounterProperty::buildToStringInSMFunc(&time), 725.5, "725:50"},
        {CounterProperty::buildToStringInSMFunc(&time, ""), 725.5, "725:500"},
        {CounterProperty::buildToStringInMSFunc(&time), 7384.5, "123:04"},
        {CounterProperty::buildToStringInSecFunc(&time, "0", ":", 1), 725.5, "05:5"},
        {CounterProperty::buildToStringInSecondsFunc(&time), 59.2, "60"},
        {CounterProperty::buildToStringInMinutesFunc(&time), 61, "2"},
        {CounterProperty::buildToStringInHourssFunc(&time), 3601, "2"},
    };
    for (const auto& [form, seconds, text] : cases) {
        time.setValue(seconds);
        EXPECT_EQ(form(), text);
    }
}

// The last step is shortened so that it lands on the target: 381 + 127 would be 508, so the
// follower stops at 500. The step-up follower limits rises only and drops to 0 in one update.
TEST(Followers, MoveByBoundedSteps) {
    NumericProperty score;
    const auto both = DelayNumericProperty::createNormalDelayNumeric(&score, "value", 127);
    const auto upOnly = DelayNumericProperty::createStepUpDelayNumeric(&score, "value", 200);
    score.setValue(500);
    EXPECT_THAT(valuesOver(*both, 4), ElementsAre(127, 254, 381, 500));
    EXPECT_THAT(valuesOver(*upOnly, 3), ElementsAre(200, 400, 500));
    score.setValue(0);
    EXPECT_THAT(valuesOver(*both, 4), ElementsAre(373, 246, 119, 0));
    EXPECT_THAT(valuesOver(*upOnly, 1), ElementsAre(0));
}

// Each update halves the gap: 16 leaves 8, then 4, then 2. A gap of 2 is below the limit of 3 and
// is closed at once, since halving alone would never arrive. With NaN as the last argument, the
// fall to 1 takes a single update.
TEST(Followers, CloseAShareOfTheGapUntilItIsSmall) {
    NumericProperty energy(4);
    DelayFactorNumericProperty shown(&energy, "value", 2, 3, NaN);
    shown.init();
    energy.setValue(20);
    EXPECT_THAT(valuesOver(shown, 4), ElementsAre(12, 16, 18, 20));
    energy.setValue(1);
    EXPECT_THAT(valuesOver(shown, 1), ElementsAre(1));
}

// Levels are added by their length, so they end at 50, 185 and 355. An experience of 60 is
// therefore level 2, and the delayed number starts at that level's lower end, 50.
TEST(ExperienceProperty, ReportsOneLevelUpPerUpdateAndNoneAtTheTop) {
    NumericProperty truth;
    NumericProperty delayed;
    NumericProperty level;
    level.setMinimum(1);
    ExperienceProperty experience(&truth, &delayed, &level);
    experience.addLevel(50)->addLevel(135)->addLevel(170)->init();
    int levelUps = 0;
    experience.onNextLevelFunc = [&] { ++levelUps; };
    EXPECT_EQ(truth.maximum(), 355);

    experience.setLevelAndExp(60);
    EXPECT_THAT((std::array{level.value(), delayed.value(), truth.value()}), ElementsAre(2, 50, 60));
    experience.setLevelAndExp(40);
    // 200 passes the ends of both level 1 and level 2, yet the single update moves straight to the
    // range of level 3 and reports one level-up. Reaching 355 at the top level reports none.
    delayed.setValue(200);
    experience.update();
    EXPECT_THAT(numbersOf(experience), ElementsAre(185, 200, 355, 355));
    delayed.setValue(355);
    experience.update();
    EXPECT_EQ(level.value(), 3);
    EXPECT_EQ(levelUps, 1);
}

} // namespace
