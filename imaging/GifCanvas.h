#pragma once
// The canvas an animated GIF's frames are laid on, kept between frames as
// viewers keep it. Platform-neutral, for the fuzzer: the frames' own pixels
// and places come from the decoder.
#include "imaging/Picture.h"

namespace imaging {

// How a frame leaves the canvas for the next one (the GIF's disposal method).
enum GifDisposal : unsigned { Unspecified = 0, Keep = 1, ToBackground = 2, ToPrevious = 3 };

class GifCanvas {
public:
    // A see-through canvas; the caller has checked the size against kMaxPicturePixels.
    GifCanvas(int width, int height);

    // The canvas with the frame's opaque pixels laid over it at (left, top),
    // what falls outside cut off; then the frame is disposed of as it asks.
    Picture add(const Picture& frame, int left, int top, unsigned disposal);

private:
    Picture canvas_;
};

}  // namespace imaging
