#pragma once
// The frames of an animated GIF as the viewer sees them: each one laid over
// what the frames before it left, at its place on the GIF's canvas, after
// the previous frame was disposed of as it asked.
#include <string>
#include <string_view>
#include <vector>

#include "common/LanguageIndex.h"
#include "imaging/Picture.h"

namespace imaging {

struct AnimationFrame {
    Picture picture;  // the whole canvas
    int delayMs = 0;  // how long it is shown
};

// A GIF's delays below 20 ms are shown at 100 ms by every browser: such
// files were made for them.
inline constexpr int kShortestGifDelayMs = 20;
inline constexpr int kDefaultGifDelayMs = 100;

// Every frame of a GIF; any other picture (LoadPicture's kinds) as one frame
// with no delay. Throws common::Error naming the file and what is wrong, in
// the given language, like LoadPicture; so does a GIF whose canvas holds
// more than kMaxPicturePixels or whose frames together would.
std::vector<AnimationFrame> LoadAnimation(const std::wstring& path, common::LanguageIndex language = common::kEnglish);
std::vector<AnimationFrame> DecodeAnimation(std::string_view bytes, const std::wstring& path,
                                            common::LanguageIndex language = common::kEnglish);

}  // namespace imaging
