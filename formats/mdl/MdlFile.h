#pragma once
// The Half-Life studio model (version 10) as far as the files it needs go:
// the header, its textures (none when they are in a separate "T" file), its
// sequences with their events, and its sequence groups (group 0 is the model
// itself; the others are the demand-loaded files "<name>01.mdl" ...). Bytes
// in, no Windows header: built natively for the fuzzer. Every count and
// offset is checked against the bytes before it is used.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/FormatError.h"

namespace mdl {

inline constexpr std::uint32_t kVersion = 10;
inline constexpr size_t kHeaderSize = 244;
inline constexpr size_t kSequenceSize = 176;
inline constexpr size_t kEventSize = 76;
inline constexpr size_t kGroupSize = 104;
inline constexpr size_t kTextureSize = 80;

// The events that play a sound named by their options: a script's sound, a
// voice, and the client's sound of an animation.
inline constexpr int kSoundEvents[] = {1004, 1008, 5004};

enum class MdlFault {
    NotModel,      // the bytes begin with neither "IDST" nor "IDSQ"
    OtherVersion,  // value: the version
    TooShort,      // value: the file's size in bytes
    TableOutside,  // name: the table ("sequences", "events", "groups", "textures"); number: its owner
    OptionsNoEnd,  // number: the sequence, value: the event
};

using MdlError = formats::FormatError<MdlFault>;

struct Event {
    int frame = 0;
    int event = 0;
    std::string options;  // the bytes before the zero
};

struct Sequence {
    std::string label;
    std::vector<Event> events;
};

struct Model {
    bool sequenceGroupFile = false;  // "IDSQ": the animations of a sequence group, no header of its own
    size_t textureCount = 0;
    std::vector<Sequence> sequences;
    size_t groupCount = 0;  // sequence groups, the model's own included
};

// Throws MdlError.
Model ParseModel(std::string_view bytes);

}  // namespace mdl
