#pragma once
// After a move of the root folder, the level editor's configurations in
// GameCfg.wc still name the old place: every text field that lies below the
// old root gets the new root in its place.
#include <optional>
#include <string>

#include "Texts.h"
#include "PathMove.h"

namespace pathreset {

// What Yarlen will do to GameCfg.wc at path, worked out before any file is
// written: the new bytes when paths moved, or the message saying why the file
// is left as it was. Nothing at all when there is no file or an empty one (an
// empty list), no old root, or the root did not change (letter case aside),
// or no field named the old root.
struct GameCfgMove {
    std::optional<std::string> bytes;
    std::wstring problem;
    std::string read;  // the bytes the move was worked out on
};
GameCfgMove PrepareGameCfgMove(const std::wstring& path, const std::wstring& oldRoot, const std::wstring& newRoot,
                               const ResetTexts& texts);

// Writes the moved bytes, unless another program has written the file since
// they were worked out: then the move is worked out again on what it holds
// now, a few times at most before the file is left as it was (the move's
// problem says so). Without bytes to write it does nothing.
void WriteGameCfgMove(const std::wstring& path, GameCfgMove& move, const std::wstring& oldRoot,
                      const std::wstring& newRoot, const ResetTexts& texts);

}  // namespace pathreset
