#pragma once
// What the Strathen tests share: an SDK folder in a temporary place and file
// texts written as lists of lines.
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace strathen_test {

// Lines, each ended by CR LF, as every configuration file is written.
inline std::string Crlf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// "BSP_view.cfg" as the defaults write it, with a given game folder.
inline std::vector<std::string> DefaultViewerLines(const std::string& path = "") {
    return {"$width 640",
            "$height 480",
            "$bpp 16",
            "$hertz 60",
            "$enable_fullscreen 0",
            "$x_pos -1",
            "$y_pos -1",
            "$enable_lighting 1",
            "$brightness 0.8",
            "$gamma_adjust 1.0",
            "$movement_speed 2",
            "$mouse_sensitivity 0.15",
            "$enable_inverted_mouse 0",
            "$enable_noclip 0",
            "$render_special_textures 0",
            "$special_texture_transparency 80",
            "$show_edges 0",
            "$halflife_dir " + path,
            "$bspfile .bsp",
            "$spawnpoint info_player_start"};
}

// Strathen.ini as written from nothing with the default settings.
inline std::vector<std::string> DefaultSettingsLines(const std::string& path = "") {
    return {"[General]",
            "SpawnEntity=info_player_start",
            "Path=" + path,
            "",
            "[BSP_view]",
            "Resolution=0",
            "BPP=0",
            "Herz=0",
            "FullScreen=0",
            "Lighting=1",
            "MouseInvert=0",
            "NoClip=0",
            "SpecialTexturesTransparency=80",
            "SpecialTextures=0",
            "Brightness=8",
            "Gamma=10",
            "MovmentSpeed=2",
            "MouseSensitivity=3",
            "Edges=0",
            "LoadBSP="};
}

}  // namespace strathen_test
