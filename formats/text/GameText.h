#pragma once
// Two small text files of the game that name further files: a map's detail
// texture list (maps/<map>_detail.txt: a map texture, the detail picture
// under gfx/, two scales per line) and the mod's sentences
// (sound/sentences.txt: a name, then the sounds it speaks). Bytes in, no
// Windows header: built natively for the fuzzer. Neither refuses anything:
// a line that is not what the game reads is passed over, as the game does,
// and its number given back so that the user hears of it.
#include <string>
#include <string_view>
#include <vector>

namespace gametext {

struct DetailFile {
    std::vector<std::string> pictures;  // as written, without "gfx/" and ".tga"
    std::vector<size_t> badLines;       // from 1, as editors number lines
};
DetailFile ParseDetailFile(std::string_view text);

// The sounds of the sentence name (the name without its '!', letter case
// ignored), each as a path below sound/ with ".wav": a word takes the folder
// of the last word that gave one ("vox/" until then), and the marks after a
// word (",", ".") and the settings in brackets are no sounds. Empty when the
// file holds no such sentence.
std::vector<std::string> SentenceSounds(std::string_view text, std::string_view name);

}  // namespace gametext
