/*
 * Filters and orders the song list without changing the songs themselves. SongFilter turns the
 * keyword into one lower-cased pattern and tests rows against it, matching it with the lower-cased
 * keys. sortSongs first reduces each row to a small entry for the chosen key, sorts the entries
 * and then rebuilds the list from them.
 */
#include "cadenzo/desk/components/SongQuery.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace cadenzo {

namespace {

/// Worked out once for each row, not in every comparison.
struct SortEntry {
    double number;
    std::string_view text;
    std::string_view title;
    SongListItem* row;
};

SortEntry sortEntryOf(SongListItem* row, SortKey key) {
    // Fields the key does not use keep equal values in all entries, so the comparison falls
    // through to the title. The texts are views into the row's keys, which must not change during
    // the sort.
    SortEntry entry{0, {}, row->keys().title, row};
    switch (key) {
    case SortKey::title:
        break;
    case SortKey::albumTitle:
        entry.text = row->keys().albumTitle;
        break;
    case SortKey::artist:
        entry.text = row->keys().artist;
        break;
    case SortKey::difficultyScale:
        entry.number = row->difficultyScale();
        break;
    case SortKey::lastDate:
        // A date that is NaN would break the strict ordering that the sort requires.
        entry.number = orElse(row->lastDate(), 0);
        break;
    case SortKey::rank:
        entry.number = row->rank();
        break;
    }
    return entry;
}

} // namespace

bool SongFilter::filterHost(const SongListItem& row, SearchPattern& pattern) const {
    if (row.duration() < minDuration || row.duration() > MAX_DURATION ||
        (!showsUnknownArtist && row.artist() == SongListItem::UNKNOWN)) {
        return false;
    }
    const SongListItem::Keys& keys = row.keys();
    // An empty keyword passes without running the pattern.
    return keyword.empty() || containText(keys.title, pattern) || containText(keys.albumTitle, pattern) ||
           containText(keys.artist, pattern);
}

SongRows SongFilter::apply(const SongRows& rows) const {
    SearchPattern pattern(toLower(keyword));
    const auto passes = [&](const SongListItem* row) { return filterHost(*row, pattern); };

    SongRows passed;
    bool wasPlainText = false;
    // A pattern that runs away turns into plain text, which then has to hold for the rows before too.
    do {
        // Noted before the pass and compared after it: if the pattern changed midway, the result
        // is thrown away and the rows are tested again.
        wasPlainText = pattern.isPlainText();
        passed.clear();
        std::ranges::copy_if(rows, std::back_inserter(passed), passes);
    } while (pattern.isPlainText() != wasPlainText);
    return passed;
}

void sortSongs(SongRows& rows, SortKey key) {
    std::vector<SortEntry> entries;
    entries.reserve(rows.size());
    for (SongListItem* row : rows) {
        entries.push_back(sortEntryOf(row, key));
    }
    std::ranges::stable_sort(entries, [](const SortEntry& a, const SortEntry& b) {
        // The numbers are swapped between the sides, which makes them descend while texts ascend:
        // with 7 in a and 3 in b, 3 < 7 puts a first. Rows equal in everything keep their earlier
        // order.
        return std::tie(b.number, a.text, a.title) < std::tie(a.number, b.text, b.title);
    });

    SongRows sorted;
    sorted.reserve(rows.size());
    for (const SortEntry& entry : entries) {
        sorted.emplace_back(entry.row);
    }
    // Until here the old list keeps the rows alive, as the entries hold only plain pointers.
    rows = std::move(sorted);
}

} // namespace cadenzo
