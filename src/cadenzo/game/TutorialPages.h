#pragma once

#include "cadenzo/data/BaseFeedContainer.h"

#include <array>

namespace vantor {
class QueuePropertyJuggler;
}

namespace cadenzo {

class BaseGameMode;
class BaseGameTrack;

/// The nine pages of instructions before the tutorial song, with sample notes that slide onto the real lanes.
class TutorialPages : public BaseFeedContainer {
public:
    /// The parts of the play that the pages talk about: its first two lanes, and the count-down of a freeze.
    struct Subjects {
        std::array<Weak<BaseGameTrack>, 2> lanes;
        std::array<Weak<DisplayObject>, 2> touchAreas;
        Weak<DisplayObject> countDownBar;
    };

    TutorialPages(const std::string& type, BaseGameMode* gameMode, Subjects subjects);

    /// Takes the sample notes' animators off the clock.
    void dispose() override;

private:
    /// A sample note in a layer of its own, and what moves that layer.
    struct Sample {
        Ref<Sprite> layer;
        Ref<QueuePropertyJuggler> mover;

        /// Heights are stage units below the hit point.
        void slide(double from, double to, double seconds) const;
        void hide() const;
    };

    Sample createSample(BaseGameMode* gameMode, int lane, bool isChord);
    void createPages(TextRenderer* message);
    void clearPage();
    void showCorrectNote(const Resize& highlightInset);
    void showSequence();
    void showCountDown();
    /// The highlight moves over the touch area of the first lane, or of the second.
    void changeToTarget1();
    void changeToTarget2();
    /// The two main notes slide once for each cycle of the highlight, so that it flashes as they arrive.
    void onStart() const;

    Subjects _subjects;
    Ref<QueuePropertyJuggler> _jFlash;
    Sample _single;
    Sample _single2;
    Sample _wrong;
};

} // namespace cadenzo
