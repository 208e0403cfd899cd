#pragma once

#include "cadenzo/desk/components/SongListItem.h"
#include "platform/text/SearchPattern.h"

namespace cadenzo {

using SongRows = std::vector<Ref<SongListItem>>;

/// Which songs the list shows.
struct SongFilter {
    /// In seconds, like the minimum. Both bounds are inclusive.
    static constexpr double MAX_DURATION = 480;

    /// The rows that pass, in their order.
    SongRows apply(const SongRows& rows) const;
    /// Whether one row passes; `pattern` is the lower-cased keyword's.
    bool filterHost(const SongListItem& row, SearchPattern& pattern) const;
    /// Whether the pattern is found anywhere in a lower-cased text.
    static bool containText(std::string_view text, SearchPattern& pattern) { return pattern.isFoundIn(text); }

    /// A pattern that title, album or artist must hold, in any case.
    std::string keyword = {};
    bool showsUnknownArtist = true;
    double minDuration = 60;
};

/// The numbers are stored.
enum class SortKey { title, albumTitle, artist, difficultyScale, lastDate, rank };

/// Texts ascend, ignoring case, and numbers descend. The title breaks ties.
void sortSongs(SongRows& rows, SortKey key);

} // namespace cadenzo
