#pragma once

#include "cadenzo/desk/screens/SongListScreen.h"
#include "platform/display/Texture.h"

#include <string>
#include <vector>

/// What the player does and sees on the song list of the running game.
namespace support {

cadenzo::SongListScreen& songList();
/// From the menu, past the alerts and introductions that greet the player there.
void enterSongList();
/// Taps a tab of the drawer and waits for its view.
void openSongListTab(std::string_view label);
/// The titles of the list's rows, in their order, those out of sight included.
std::vector<std::string> listedTitles();
/// Selects the row of that title, as a tap on it would.
void selectSong(const std::string& title);
/// The rank picture that the row of that title shows, scrolled into sight; null without such a row.
platform::Texture* rankShownFor(const std::string& title);

} // namespace support
