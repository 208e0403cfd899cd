#pragma once

#include "cadenzo/game/CoreScript.h"
#include "support/Driver.h"

namespace support {

/// The play on the screen, or null.
cadenzo::CoreScript* currentPlay();

/// A player who watches the lanes of the current play, and taps their keys as the notes reach the line.
class ScriptedPlayer {
public:
    /// A main note that is on its lane and has not been hit.
    struct Sighting {
        Ref<cadenzo::BaseBeatAnchor> note;
        /// Counts the song's main notes from 0.
        int number;
        /// When it reaches the line, on the manual clock.
        double arrival = 0;
        double elapsed = 0;
        bool isTapped = false;
    };

    /// A key's down and up together, between two frames.
    static void tapLane(int lane);
    /// Waits for the oldest note that awaits its hit, and taps its lane so that the logic step that judges the tap
    /// finds the note `fromLine` seconds past the line (early when negative), to within half a step either way. A note
    /// that freezes first is tapped in its freeze. Answers the note.
    static cadenzo::BaseBeatAnchor* tapNextNoteAt(double fromLine);

    /// Runs one frame, with the taps that are due in it.
    void playFrame();
    /// False if `condition` does not hold within `timeout` seconds on the manual clock.
    bool playUntil(const std::function<bool()>& condition, double timeout = 600);
    void playFor(double seconds);
    /// Until the play is won or lost.
    bool playToTheEnd();

    const std::vector<Sighting>& sightings() const { return _sightings; }
    /// The lane of each main note so far.
    const std::vector<int>& lanes() const { return _lanes; }

    /// The seconds by which the tap for a note comes late, by the note's number. NaN lets the note pass.
    std::function<double(int number)> lateness = [](int) { return 0.0; };
    /// Called after each frame.
    std::function<void()> onFrame;

private:
    void watch(const cadenzo::CoreScript& play);

    std::vector<Sighting> _sightings;
    std::vector<int> _lanes;
};

} // namespace support
