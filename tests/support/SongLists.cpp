/*
 * Drives the song list through its screen, and finds rows by title in the list's data, which also
 * covers rows out of sight. Only the rank picture is read from the row renderers, so that it is
 * what the player would see.
 */
#include "support/SongLists.h"

#include "cadenzo/desk/components/SongListItemRenderer.h"
#include "support/Game.h"

namespace support {

using namespace cadenzo;

namespace {

// Among rows of the same title the first one counts; -1 means that there is none.
int rowOf(const std::string& title) {
    const auto& rows = songList().list()->dataProvider()->items();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (as<SongListItem>(rows[row])->title() == title) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

} // namespace

SongListScreen& songList() {
    return *SongListScreen::CurrentScreen();
}

void enterSongList() {
    tap("Play");
    advance(2);
    dismissPopUps();
}

void openSongListTab(std::string_view label) {
    tap(label);
    advance(0.5);
}

std::vector<std::string> listedTitles() {
    std::vector<std::string> titles;
    for (const auto& row : songList().list()->dataProvider()->items()) {
        titles.push_back(as<SongListItem>(row)->title());
    }
    return titles;
}

void selectSong(const std::string& title) {
    const int row = rowOf(title);
    // This returns before -1 could reach the selection.
    ASSERT_GE(row, 0) << "no row for " << title;
    songList().list()->setSelectedIndex(row);
    advanceFrames();
}

Texture* rankShownFor(const std::string& title) {
    const int row = rowOf(title);
    if (row < 0) {
        return nullptr;
    }
    // The row is scrolled to and given two frames first, so that a renderer can take on its title
    // and picture.
    songList().list()->scrollToDisplayIndex(row, 0);
    advanceFrames(2);
    for (const SongListItemRenderer* renderer : findAll<SongListItemRenderer>(songList().list())) {
        if (renderer->label() == title) {
            return renderer->songIcon()->texture();
        }
    }
    return nullptr;
}

} // namespace support
