/*
 * Shows the tutorial as a list of text pages, some with sample notes that slide over the lanes or
 * with a flashing highlight. When a page is shown, everything is cleared first, and then the
 * page's own function sets up its slides and flash. The flash leads: whenever its loop starts, the
 * two plain samples are rewound with it, so notes and highlight stay in step. The note with the
 * cross runs on its own, without a flash.
 */
#include "cadenzo/game/TutorialPages.h"

#include "cadenzo/data/Positions.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/game/hierachy/BaseGameTrack.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "platform/display/Engine.h"
#include "vantor/display/animation/juggler/QueuePropertyJuggler.h"
#include "vantor/display/components/Feed.h"

namespace cadenzo {

namespace {

constexpr double FLASH_STEP_SECONDS = 0.15;
/// A sample note slides this far in this time.
constexpr double SLIDE = 70;
constexpr double SLIDE_SECONDS = 0.7;
/// In design units below the hit point, where a finger does not hide it.
constexpr double FINGER_OFFSET = 30;
const Resize LANE_INSET{-4, -4, -4, -4};

const EffectStep DARK = {{"alpha", 0}};
const EffectStep LIT = {{"alpha", 0.5}};
// The wait equals the slide's time, so the lane lights up as the note reaches its end point.
const EffectStep LIT_ON_ARRIVAL = {{"alpha", 0.5}, {"delay", SLIDE_SECONDS}};
const EffectStep REST = {{"alpha", 0}, {"delay", 0.2}};

Ref<QueuePropertyJuggler> createAnimator() {
    auto animator = make<QueuePropertyJuggler>(nullptr, FLASH_STEP_SECONDS);
    // The owner adds the animator to a juggler itself: `createSample` does so for the movers, and
    // `dispose` removes them again.
    animator->autoAddToJuggler = false;
    animator->isFirstValueDefault = true;
    return animator;
}

} // namespace

void TutorialPages::Sample::slide(double from, double to, double seconds) const {
    // Moves the whole layer, in which the note already sits on its hit point, so a `y` of 0 is a
    // hit and -70 is 70 above it.
    mover->queueValues = {{{"visible", 1}, {"y", from}}, {{"y", to}}};
    mover->duration = seconds;
    mover->setTarget(layer);
}

void TutorialPages::Sample::hide() const {
    // An empty target is also how `onStart` tells that a sample is not in use.
    mover->setTarget(nullptr);
    layer->setVisible(false);
}

TutorialPages::TutorialPages(const std::string& type, BaseGameMode* gameMode, Subjects subjects)
    : BaseFeedContainer(type, GUIDesigner::createCenterGUI(280, 150, 0, -80)), _subjects(std::move(subjects)),
      _jFlash(createAnimator()), _single(createSample(gameMode, 0, false)), _single2(createSample(gameMode, 1, false)),
      _wrong(createSample(gameMode, 0, true)) {
    _single.mover->loop = _single2.mover->loop = 0;
    _jFlash->onStartLoopFunc = tied(this, [this] { onStart(); });
    // Comes last, because it starts the list, whose pages use the samples and the flash.
    createPages(buildUsualParts(_jFlash));
}

TutorialPages::Sample TutorialPages::createSample(BaseGameMode* gameMode, int lane, bool isChord) {
    const Sample sample{make<Sprite>(), createAnimator()};
    addChild(sample.layer);
    mainJuggler()->add(sample.mover);

    Vector3D hitPoint = _subjects.lanes[lane]->touch();
    hitPoint.scaleBy(Positions::SCALE());
    const Ref<BaseBeatAnchor> note = gameMode->createBeatAnchor(Beat(), isChord);
    note->setFadeIn(0.999, 0.999);
    note->init(hitPoint);
    note->setScale(Positions::SCALE());
    note->onAdded(sample.layer, sample.layer, sample.layer);
    return sample;
}

void TutorialPages::createPages(TextRenderer* message) {
    // With a hit point at 200 and a scale of 2 this is (200 + 30) * 2 = 460.
    const double belowHitPoint = (_subjects.lanes[0]->touch().y + FINGER_OFFSET) * Positions::SCALE();
    // A page with an empty function shows its text alone.
    const std::pair<std::string, std::function<void()>> pages[] = {
        {paragraphs({"This is a music game, so please wear your earphone first!"}), {}},
        {paragraphs({"Now, let's talk about the 4 things you must know before playing!"}), {}},
        {paragraphs(
             {"Hit The Correct Note", "When a note touches the end point, tap once within the highlighted area."}),
         [this] { showCorrectNote(LANE_INSET); }},
        {paragraphs({"Hit in Sequence", "Notes must be hit in correct order."}), [this] { showSequence(); }},
        {paragraphs({"When Miss a Note", "When not hitting a note, a one-second countdown will start.\n"
                                         "Hit that missing note in time, or the game will end."}),
         [this] { showCountDown(); }},
        {paragraphs({"Ignore The Wrong Note", "Ignore the note with a cross."}),
         [this] { _wrong.slide(-SLIDE, SLIDE, 2 * SLIDE_SECONDS); }},
        {paragraphs(
             {"Suggestion",
              "Tap in the area below the point. If your finger cover the point, it could affect your judgement."}),
         [this, belowHitPoint] {
             showCorrectNote({0, belowHitPoint, 0, 0});
         }},
        {paragraphs({"Suggestion", "Place the device on a table and tap with fingers.",
                     "Or hold it with both hands and play with 2 thumbs."}),
         {}},
        {paragraphs({"You are ready now!", "Let's play the tutorial song!"}), {}},
    };

    std::vector<Ref<Feed>> feeds;
    for (const auto& [text, illustrate] : pages) {
        // The function is copied into the callback, since the table ends with this method and the
        // feeds do not.
        const auto onShow = [this, illustrate = illustrate](Feed*) {
            clearPage();
            if (illustrate) {
                illustrate();
            }
        };
        feeds.emplace_back(make<Feed>(onShow)->addMessage(message, text));
    }
    const auto list = make<FeedList>(std::move(feeds));
    setFeeds(list);
    list->start();
}

void TutorialPages::clearPage() {
    redraw();
    clearAnimateTarget();
    _single.hide();
    _single2.hide();
    _wrong.hide();
}

void TutorialPages::showCorrectNote(const Resize& highlightInset) {
    _single.slide(-SLIDE, 0, SLIDE_SECONDS);
    _jFlash->queueValues = {DARK, LIT_ON_ARRIVAL, DARK, REST};
    resizeAnimateTargetWithResize(_subjects.touchAreas[0], highlightInset);
}

void TutorialPages::showSequence() {
    // Both notes cover 140 in 1.4 seconds. The first passes its hit point halfway and the second
    // arrives at the end, one slide later.
    _single.slide(-SLIDE, SLIDE, 2 * SLIDE_SECONDS);
    _single2.slide(-2 * SLIDE, 0, 2 * SLIDE_SECONDS);
    // The highlight changes lanes when its dark step ends, so the jump is not seen.
    const EffectStep darkThenOnLane1 = {{"alpha", 0}, {"onComplete", [this] { changeToTarget2(); }}};
    const EffectStep darkThenOnLane0 = {{"alpha", 0}, {"onComplete", [this] { changeToTarget1(); }}};
    // The highlight ends back on lane 0, where the next round begins.
    _jFlash->queueValues = {DARK, LIT_ON_ARRIVAL, darkThenOnLane1, LIT_ON_ARRIVAL, darkThenOnLane0, REST};
    resizeAnimateTargetWithResize(_subjects.touchAreas[0], LANE_INSET);
}

void TutorialPages::changeToTarget1() {
    moveAnimateTarget(_subjects.touchAreas[0], LANE_INSET);
}

void TutorialPages::changeToTarget2() {
    moveAnimateTarget(_subjects.touchAreas[1], LANE_INSET);
}

void TutorialPages::showCountDown() {
    _jFlash->queueValues = {DARK, LIT, DARK, LIT, DARK, LIT, DARK, LIT, DARK, LIT, DARK};
    resizeAnimateTarget(_subjects.countDownBar, 50);
}

void TutorialPages::onStart() const {
    // The rewind makes the slides begin together with the flash; a sample without a target gets no
    // run.
    for (QueuePropertyJuggler* mover : {_single.mover, _single2.mover}) {
        mover->purge();
        mover->loop = mover->target() ? 1 : 0;
    }
}

void TutorialPages::dispose() {
    for (QueuePropertyJuggler* mover : {_single.mover, _single2.mover, _wrong.mover}) {
        // Undoes the `add` in `createSample`, or the main juggler would keep the movers of a
        // closed tutorial.
        mainJuggler()->remove(mover);
    }
    BaseFeedContainer::dispose();
}

} // namespace cadenzo
