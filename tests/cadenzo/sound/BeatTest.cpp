/*
 * Checks single beats and the small numeric helpers around them. Beats go through their XML form
 * and back, are worked out from samples, and are linked into series, where the head speaks for the
 * beats behind it. Whole lists then go through reduceTightBeats, which makes room between beats
 * that follow each other too closely. The last tests feed known numbers into the sliding window
 * and sine waves into the filter.
 */
#include "cadenzo/sound/beat/units/Beat.h"

#include "cadenzo/data/songs/BaseSongData.h"
#include "cadenzo/sound/beat/units/ButterWorthFilter.h"
#include "cadenzo/sound/beat/units/StatData.h"
#include "support/ThemedStage.h"

#include <pugixml.hpp>

#include <sstream>

using namespace cadenzo;
using namespace support;

namespace {

Beat beatAt(uint32_t start, uint32_t span = 1) {
    Beat beat;
    beat.setBeatProperty(false, 1, start, span, 100);
    return beat;
}

// A node is just a handle into its document, so the result has to outlive the nodes taken from it.
// Calling first_child on the temporary works because it lives until the end of the full
// expression.
pugi::xml_document parse(const char* text) {
    pugi::xml_document document;
    document.load_string(text);
    return document;
}

std::string textOf(const Beat& beat) {
    pugi::xml_document document;
    std::ostringstream text;
    beat.toXML(document).print(text, "", pugi::format_raw);
    return text.str();
}

TEST(Beat, IsWrittenAsItWasReadAndOddAttributesFallBack) {
    EXPECT_EQ(textOf(Beat()), R"(<beat ir="0" b="1" t="0" s="1" st="1" e="0"/>)");
    // Missing attributes read as 0, unlike in a fresh Beat, where b, s and st are 1. Of the odd
    // values, an ir other than 1 is false, 1.9 is cut to 1, a step that isn't a number becomes 0
    // and such an energy NaN.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<beat ir="1" b="2" t="12" s="5" st="9" e="263.665"/>)",
         R"(<beat ir="1" b="2" t="12" s="5" st="9" e="263.665"/>)"},
        {R"(<beat t="30" s="4"/>)", R"(<beat ir="0" b="0" t="30" s="4" st="0" e="0"/>)"},
        {R"(<beat ir="2" b="1.9" t="x" s="0" st="-1" e="x"/>)", R"(<beat ir="0" b="1" t="0" s="0" st="1" e="NaN"/>)"},
    };
    for (const auto& [stored, written] : cases) {
        Beat beat;
        beat.fromXML(parse(stored).first_child());
        EXPECT_EQ(textOf(beat), written);
    }

    Beat beat = beatAt(12);
    beat.validateXML(parse(textOf(beat).c_str()).first_child());
    EXPECT_THAT([&] { beat.validateXML(parse(textOf(beatAt(13)).c_str()).first_child()); }, FailsWith("INVALID XML"));
}

TEST(Beat, IsWorkedOutFromItsSamples) {
    Beat beat;
    beat.addSample({10, 0, 0, 5});
    beat.addSample({11, 0, 0, 9.87654});
    beat.addSample({12, 0, 0, 9.87654});
    beat.refreshBeatProperty(1000);
    // The span counts both ends, 10 to 12. The energy is cut to three decimals: rounding would
    // have given 9.877.
    EXPECT_EQ(textOf(beat), R"(<beat ir="0" b="1" t="10" s="3" st="1" e="9.876"/>)");
    // Of equal energies the last one is the peak.
    EXPECT_EQ(beat.peakTimeIndex(), 12);
    EXPECT_EQ(beat.noticableStartTimeIndex(), 11);
    EXPECT_EQ(beat.minEnergy(), 5);
}

TEST(Beat, ASeriesGrowsAtItsHeadAndShrinksAtItsTail) {
    Beat first = beatAt(10), second = beatAt(18), third = beatAt(30);
    // Linked from the tail, so that first takes over a series that is already complete and counts
    // three beats.
    second.setNextBeat(third);
    first.setNextBeat(second);
    // The span runs from the first step to the last, both included: 10 to 30 is 21, and 10 to 18,
    // once the tail is gone, is 9.
    EXPECT_EQ(std::pair(first.numBeats(), first.seriesTimeIndexSpan()), std::pair(3U, 21));
    // Beats taken into a series are no longer valid on their own, which keeps them from being
    // played twice.
    EXPECT_FALSE(second.isValid() || third.isValid());
    EXPECT_EQ(first.clone().seriesTimeIndexSpan(), 21);

    EXPECT_TRUE(first.removeTailBeat());
    EXPECT_EQ(std::pair(first.numBeats(), first.seriesTimeIndexSpan()), std::pair(2U, 9));
    // The rest of the series is returned and first keeps its own beats: it can still lose one tail
    // below, and then, as a lone beat, no more.
    EXPECT_EQ(first.removeHeaderBeat()->numBeats(), 1U);
    EXPECT_TRUE(first.removeTailBeat());
    EXPECT_FALSE(first.removeTailBeat());
}

TEST(Beat, TightBeatsAreShortenedDelayedOrChained) {
    BeatList beats{beatAt(0, 30), beatAt(35), beatAt(100), beatAt(102, 30), beatAt(300), beatAt(305), beatAt(306)};
    BaseSongData::reduceTightBeats(beats, 6, 20);

    std::vector<std::array<uint32_t, 3>> shapes;
    for (const Beat& beat : beats) {
        shapes.push_back({beat.startTimeIndex(), beat.timeIndexSpan(), beat.numBeats()});
    }
    // The hold from 0 is cut from 30 to 25 steps, which leaves 10 free before 35. The hold at 102
    // moves to 107 and shrinks to 25, so it still ends at 132. The beat at 305 joins 300 as a
    // second tap, and 306 stays a beat of its own.
    EXPECT_EQ(shapes, (decltype(shapes){{0, 25, 1}, {35, 1, 1}, {100, 1, 1}, {107, 25, 1}, {300, 1, 2}, {306, 1, 1}}));
}

TEST(Beat, ASeriesOfManyTapsKeepsItsLaneBusyForAllOfThemAndALittleMore) {
    // Four taps from step 400 to 424, then a note 7 steps after the last tap: too close to follow them.
    const auto shapesAfter = [](uint32_t next) {
        Beat series = beatAt(400), second = beatAt(408), third = beatAt(416), fourth = beatAt(424);
        third.setNextBeat(fourth);
        second.setNextBeat(third);
        series.setNextBeat(second);
        BeatList beats{beatAt(0), series, beatAt(next), beatAt(600)};
        BaseSongData::reduceTightBeats(beats, 6, 20);
        std::vector<std::array<uint32_t, 2>> shapes;
        for (const Beat& beat : beats) {
            shapes.push_back({beat.startTimeIndex(), beat.numBeats()});
        }
        return shapes;
    };
    // With the next note at 431 the tap at 424 is dropped and the series ends at 416; at 440, 16
    // steps after the last tap, all four stay. The call inside decltype is never run and just
    // names the type.
    EXPECT_EQ(shapesAfter(431), (decltype(shapesAfter(0)){{0, 1}, {400, 3}, {431, 1}, {600, 1}}));
    EXPECT_EQ(shapesAfter(440), (decltype(shapesAfter(0)){{0, 1}, {400, 4}, {440, 1}, {600, 1}}));
}

TEST(StatData, EmptySlotsCountAsSilence) {
    StatData window(9);
    window.addSample({0, 0, 0, 18});
    // One 18 among nine slots has a mean of 2 and a variance of (16 * 16 + 8 * 2 * 2) / 9 = 32.
    EXPECT_EQ(std::pair(window.avg(), window.vari()), std::pair(2.0, 32.0));
    EXPECT_TRUE(window.checkAbovePercentile(8));
    EXPECT_FALSE(window.checkAbovePercentile(7));
    EXPECT_THROW(StatData(0).addSample({0, 0, 0, 1}), Error);
}

TEST(ButterWorthFilter, PassesOneSideOfItsCutOff) {
    const auto gain = [](std::string_view type, double frequency) {
        ButterWorthFilter filter(type, 1000);
        double peak = 0;
        for (int i = 0; i < 4410; ++i) {
            const double output = filter.updateInput(std::sin(2 * PI * frequency * i / 44100));
            // The first half only lets the filter settle. The second half lasts 0.05 seconds, two
            // and a half periods at 50 Hz, so it holds a full crest.
            peak = i < 2205 ? 0 : std::max(peak, output);
        }
        return peak;
    };
    EXPECT_NEAR(gain(ButterWorthFilter::TYPE_LOW_PASS, 50), 1, 0.02);
    EXPECT_NEAR(gain(ButterWorthFilter::TYPE_LOW_PASS, 15000), 0, 0.02);
    EXPECT_NEAR(gain(ButterWorthFilter::TYPE_HIGH_PASS, 50), 0, 0.02);
    EXPECT_NEAR(gain(ButterWorthFilter::TYPE_HIGH_PASS, 15000), 1, 0.02);
    EXPECT_THAT([] { ButterWorthFilter("notch"); }, FailsWith("Unknown filter type."));
}

} // namespace
