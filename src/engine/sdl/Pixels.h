// From SDL's surfaces to our images.
#pragma once

#include "engine/Image.h"

struct SDL_Surface;

namespace qx {

// Frees the surface. Nothing for null.
std::optional<Image> takeImage(SDL_Surface* surface);
// Any kind of picture file that SDL reads, slower than the plain PNG files that Image::decode reads itself.
std::optional<Image> decodeThroughSdl(std::string_view bytes);

}  // namespace qx
