/*
 * Composes GIF frames on one persistent canvas: add lays a frame, copies the result for the
 * caller, then disposes of the frame, so each call depends on those before it.
 */
#include "imaging/GifCanvas.h"

#include <algorithm>

namespace imaging {
namespace {

// Places and sides are at most 16 bits in a GIF; in 64 bits nothing wraps
// whatever a caller gives.
void Lay(Picture& canvas, const Picture& frame, long long left, long long top) {
    // Clips to the canvas: with a canvas 10 high and a frame 8 high, top 5 lays rows 0 to 4, and
    // top -3 starts at frame row 3, landing on canvas row 0.
    for (long long y = std::max(0LL, -top); y < std::min<long long>(frame.height, canvas.height - top); ++y)
        for (long long x = std::max(0LL, -left); x < std::min<long long>(frame.width, canvas.width - left); ++x) {
            const Rgba& p = frame.pixels[static_cast<size_t>(y * frame.width + x)];
            // A pixel with alpha 0 lets the earlier picture show through; any other replaces it
            // without blending.
            if (p.a != 0)
                canvas.pixels[static_cast<size_t>((top + y) * canvas.width + left + x)] = p;
        }
}

void Clear(Picture& canvas, long long left, long long top, long long width, long long height) {
    for (long long y = std::max(top, 0LL); y < std::min<long long>(top + height, canvas.height); ++y)
        for (long long x = std::max(left, 0LL); x < std::min<long long>(left + width, canvas.width); ++x)
            canvas.pixels[static_cast<size_t>(y * canvas.width + x)] = {0, 0, 0, 0};
}

}  // namespace

GifCanvas::GifCanvas(int width, int height) : canvas_{.width = width, .height = height} {
    canvas_.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Rgba{0, 0, 0, 0});
}

Picture GifCanvas::add(const Picture& frame, int left, int top, unsigned disposal) {
    // Must be taken before the frame is laid; the full copy is made only when it will be restored.
    const Picture before = disposal == ToPrevious ? canvas_ : Picture{};
    Lay(canvas_, frame, left, top);
    canvas_.hasAlpha =
        std::any_of(canvas_.pixels.begin(), canvas_.pixels.end(), [](const Rgba& p) { return p.a != 255; });
    // Copied before disposal, which affects only what the next frame is laid on.
    Picture shown = canvas_;
    if (disposal == ToBackground)
        Clear(canvas_, left, top, frame.width, frame.height);
    else if (disposal == ToPrevious)
        canvas_ = before;
    return shown;
}

}  // namespace imaging
