// Each sprite file named on the command line read by the sprite codec and
// written back: prints one line per file that does not come back byte for
// byte (or is refused), then "= SPRITES <same> <all>". Built natively by
// bench/kestov_sprites.sh, as the codec has no Windows parts.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "formats/spr/SprFile.h"

int main(int argc, char** argv) {
    int same = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const spr::ReadResult read = spr::ParseSprite(bytes);
        if (!read)
            std::printf("refused: %s\n", argv[i]);
        else if (spr::SpriteBytes(read.sprite) != bytes)
            std::printf("changed: %s\n", argv[i]);
        else
            ++same;
    }
    std::printf("= SPRITES %d %d\n", same, argc - 1);
    return 0;
}
