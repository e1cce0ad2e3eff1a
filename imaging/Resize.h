#pragma once
// Resampling a picture to another size in linear light (mip levels, and
// bringing a picture to the sides a texture or sprite takes).
#include "imaging/Picture.h"

namespace imaging {

// Throws common::Error when either size is not positive.
Picture Resized(const Picture& picture, int width, int height);

}  // namespace imaging
