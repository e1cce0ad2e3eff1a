// A GIF's frames laid on its canvas from any places, sizes and disposals:
// nothing is read or written outside the canvas or the frame, and every
// picture shown is the whole canvas.
#include <cstdint>
#include <cstdlib>

#include "imaging/GifCanvas.h"

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    unsigned next() { return at_ < size_ ? data_[at_++] : 0; }
    int signedNext() { return static_cast<int>(next()) - 128; }

private:
    const std::uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Bytes in(data, size);
    const int width = static_cast<int>(in.next() % 64) + 1, height = static_cast<int>(in.next() % 64) + 1;
    imaging::GifCanvas canvas(width, height);
    while (!in.empty()) {
        // Places reach past every side; a frame may be larger than the canvas.
        const int left = in.signedNext(), top = in.signedNext();
        imaging::Picture frame{.width = static_cast<int>(in.next() % 96) + 1,
                               .height = static_cast<int>(in.next() % 96) + 1};
        const unsigned disposal = in.next() % 5;
        const std::uint8_t alpha = in.next() % 2 ? 255 : 0;
        frame.pixels.assign(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height),
                            {static_cast<std::uint8_t>(in.next()), 0, 0, alpha});
        const imaging::Picture shown = canvas.add(frame, left, top, disposal);
        if (shown.width != width || shown.height != height ||
            shown.pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
            std::abort();
    }
    return 0;
}
