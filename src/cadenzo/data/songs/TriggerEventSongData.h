#pragma once

#include "cadenzo/data/songs/BaseSongData.h"

namespace cadenzo {

/// A row of the song list that would run a function in place of a song. It is not offered: making one throws.
class TriggerEventSongData : public BaseSongData {
public:
    explicit TriggerEventSongData(std::function<void()> func) : _func(std::move(func)) { throw Error("Not support!"); }

    std::string duration() const override { return "00:00"; }
    void apply() const { _func(); }

private:
    std::function<void()> _func;
};

} // namespace cadenzo
