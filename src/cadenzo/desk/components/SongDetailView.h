#pragma once

#include "cadenzo/desk/components/BaseView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLoader.h"

namespace cadenzo {

class SongListItem;
class StatProxy;

/// The "Song" view: the selected song's cover, title and length, and its record.
class SongDetailView : public BaseView {
public:
    /// `defaultTexture` is the cover of a song that has none.
    SongDetailView(Texture* defaultTexture, double height, double rowHeight, double margin, double gap);

    /// Without a row it shows placeholders.
    void showDetails(Texture* coverArt = nullptr, SongListItem* item = nullptr);

private:
    Ref<Button> addFact(const AreaNames& names, const char* picture, const char* format);

    Ref<Texture> _defaultTexture;
    Ref<StatProxy> _statProxy;
    Ref<ImageLoader> _coverArt = make<ImageLoader>();
    Ref<TextRenderer> _title;
    Ref<Button> _duration;
    Ref<Button> _difficulty;
};

} // namespace cadenzo
