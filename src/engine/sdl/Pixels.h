// From SDL's surfaces to our images.
#pragma once

#include "engine/Image.h"

struct SDL_Surface;

namespace qx {

// Frees the surface. Nothing for null.
std::optional<Image> takeImage(SDL_Surface* surface);

}  // namespace qx
