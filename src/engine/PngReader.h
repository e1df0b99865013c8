// A quick reader of the PNG files that the game bakes: 8-bit RGB or RGBA, not interlaced, without a colour profile.
#pragma once

#include "engine/Image.h"

namespace qx {

// Nothing for any other kind of file, and for a damaged one (a chunk's checksum, the data's own or its length
// wrong), which the general decoder then judges.
std::optional<Image> readPlainPng(std::string_view bytes);
// Whether the file is a PNG that is all there: a header first, data, every chunk's length and checksum right, up to
// its end chunk. It inflates nothing.
bool isWholePng(std::string_view bytes);

}  // namespace qx
