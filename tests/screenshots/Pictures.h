#pragma once

#include "platform/display/Bitmap.h"

#include <filesystem>
#include <optional>

/// The approved pictures are kept small: each is the screen's picture with every square of `tile` pixels made one
/// pixel of their mean colour, and each channel rounded to a few steps. A fresh picture is made small in the same
/// way before the two are held against each other.
namespace pictures {

/// How far apart two channel values of a small picture may be. The drawing gives the same bytes on every run, so
/// any difference is a change.
constexpr int TOLERANCE = 0;

platform::Bitmap shrunk(const platform::Bitmap& full, int tile);

/// Where two small pictures differ, in their own pixels; right and bottom are past the last differing pixel.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int pixels = 0;
};

/// Nothing when they agree everywhere. Pictures of different sizes differ everywhere.
std::optional<Box> difference(const platform::Bitmap& approved, const platform::Bitmap& fresh);

/// The approved picture, the fresh one and, on a dimmed copy of the fresh one, the differing pixels in red, side by
/// side.
platform::Bitmap differencePicture(const platform::Bitmap& approved, const platform::Bitmap& fresh);

/// Without alpha, and packed tighter than a picture of the screen is written.
void writeSmall(const std::filesystem::path& file, const platform::Bitmap& small);

} // namespace pictures
