/*
 * Builds song records, either from the key and value pairs of the extension's answer or from given
 * texts.
 */
#include "cadenzo/av/SoundItem.h"

namespace cadenzo {

SoundItem SoundItem::getSoundItem(const Value& entry) {
    // Maps a key to the member that it fills, so one branch below serves all four texts.
    static const std::map<std::string_view, std::string SoundItem::*> TEXTS{{"albumTitle", &SoundItem::albumTitle},
                                                                            {"artist", &SoundItem::artist},
                                                                            {"title", &SoundItem::title},
                                                                            {"uri", &SoundItem::uri}};
    SoundItem item;
    for (const auto& [key, value] : entry.map()) {
        if (key == "Id") {
            item.Id = value.toInt();
        } else if (key == "duration") {
            item.duration = value.toNumber();
        } else if (key == "isCloud") {
            item.isCloud = value.toBool();
        } else if (TEXTS.contains(key)) {
            item.*TEXTS.at(key) = value.toText();
        } else {
            // Ends the whole reading: `getSoundItemList` then keeps just the songs before this
            // one.
            throw ArgumentError("A sound item has no property " + key + ".");
        }
    }
    return item;
}

SoundItem SoundItem::getDummySoundItem(int32_t id, std::string title, std::string artist, std::string albumTitle,
                                       double duration, bool isCloud, std::string uri) {
    // Has to come before the moves below, which may empty the texts. Title "A", artist "B" and
    // album "C" give "A, B, C".
    if (uri.empty()) {
        uri = title + ", " + artist + ", " + albumTitle;
    }
    return {id, std::move(albumTitle), std::move(artist), std::move(title), duration, std::move(uri), isCloud};
}

} // namespace cadenzo
