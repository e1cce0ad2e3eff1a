#include "formats/mdl/MdlFile.h"

#include "formats/Bytes.h"

namespace mdl {
namespace {

using formats::Get32;

constexpr size_t kSequenceCountAt = 164;
constexpr size_t kGroupCountAt = 172;
constexpr size_t kTextureCountAt = 180;
constexpr size_t kLabelSize = 32;
constexpr size_t kOptionsSize = 64;
constexpr size_t kEventCountAt = 48;  // in a sequence

std::string Text(std::string_view field) { return std::string(field.substr(0, field.find('\0'))); }

// The bytes of a table of count entries of size bytes at offset; every
// count is checked against the file before anything is made of it.
std::string_view Table(std::string_view bytes, size_t countAt, size_t size, const char* name, size_t owner) {
    const std::uint64_t count = Get32(bytes, countAt);
    const std::uint64_t offset = Get32(bytes, countAt + 4);
    if (count == 0)
        return {};
    if (offset > bytes.size() || (bytes.size() - offset) / size < count)
        throw MdlError(MdlFault::TableOutside, owner, name);
    return bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(count * size));
}

}  // namespace

Model ParseModel(std::string_view bytes) {
    const std::string_view magic = bytes.substr(0, 4);
    if (magic != "IDST" && magic != "IDSQ")
        throw MdlError(MdlFault::NotModel);
    if (bytes.size() < 8)
        throw MdlError(MdlFault::TooShort, 0, {}, bytes.size());
    if (Get32(bytes, 4) != kVersion)
        throw MdlError(MdlFault::OtherVersion, 0, {}, Get32(bytes, 4));
    Model model;
    if (magic == "IDSQ") {
        model.sequenceGroupFile = true;
        return model;
    }
    if (bytes.size() < kHeaderSize)
        throw MdlError(MdlFault::TooShort, 0, {}, bytes.size());
    model.textureCount = Table(bytes, kTextureCountAt, kTextureSize, "textures", 0).size() / kTextureSize;
    model.groupCount = Table(bytes, kGroupCountAt, kGroupSize, "groups", 0).size() / kGroupSize;
    const std::string_view sequences = Table(bytes, kSequenceCountAt, kSequenceSize, "sequences", 0);
    model.sequences.reserve(sequences.size() / kSequenceSize);
    // Tables that share their bytes could make a file of a megabyte hold
    // billions of events: no more are read than the file could hold apart.
    size_t eventsLeft = bytes.size() / kEventSize;
    for (size_t s = 0; s < sequences.size() / kSequenceSize; ++s) {
        const std::string_view one = sequences.substr(s * kSequenceSize, kSequenceSize);
        Sequence& sequence = model.sequences.emplace_back();
        sequence.label = Text(one.substr(0, kLabelSize));
        // The table's place is given relative to the file, as every other.
        const size_t tableAt = static_cast<size_t>(one.data() - bytes.data()) + kEventCountAt;
        const std::string_view events = Table(bytes, tableAt, kEventSize, "events", s);
        if (events.size() / kEventSize > eventsLeft)
            throw MdlError(MdlFault::TableOutside, s, "events");
        eventsLeft -= events.size() / kEventSize;
        sequence.events.reserve(events.size() / kEventSize);
        for (size_t e = 0; e < events.size() / kEventSize; ++e) {
            const std::string_view event = events.substr(e * kEventSize, kEventSize);
            const std::string_view options = event.substr(12, kOptionsSize);
            if (options.find('\0') == std::string_view::npos)
                throw MdlError(MdlFault::OptionsNoEnd, s, {}, e);
            sequence.events.push_back(
                {static_cast<int>(Get32(event, 0)), static_cast<int>(Get32(event, 4)), Text(options)});
        }
    }
    return model;
}

}  // namespace mdl
