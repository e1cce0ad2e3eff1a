// The readers of the files a map names: entities, models, PAK files, detail
// and sentence lists, each refusing what it cannot read with its fault.
#include <gtest/gtest.h>

#include "formats/bsp/Entities.h"
#include "formats/mdl/MdlFile.h"
#include "formats/pak/PakFile.h"
#include "formats/text/GameText.h"
#include "tests/support/TestSupport.h"

namespace {

using testing_support::Le32;

TEST(Entities, ReadsQuotedAndBareWordsCommentsAndRepeatedKeys) {
    const auto entities = bsp::ParseEntities(
        "// made by hand\n{\n\"classname\" \"worldspawn\"\n\"wad\" \"a.wad;b.wad\"\n}\n"
        "{ classname light \"_light\" \"255 255 255\" \"target\" \"\" "
        "\"target\" \"t2\" }\n"
        "{}\n\0{ garbage after the end");
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_EQ(entities[0].classname(), "worldspawn");
    EXPECT_EQ(entities[0].value("wad"), "a.wad;b.wad");
    EXPECT_EQ(entities[1].classname(), "light");
    EXPECT_EQ(entities[1].value("_light"), "255 255 255");
    EXPECT_EQ(entities[1].value("target"), "") << "the first of a repeated key";
    // Both "target" pairs stay in the list, which makes four keys with classname and _light;
    // value() picks the first, here the empty text.
    EXPECT_EQ(entities[1].keys.size(), 4u);
    // Braces with nothing between them still count as an entity, so "{}" takes index 2.
    EXPECT_TRUE(entities[2].keys.empty());

    // For EntityText, at is the byte offset of the character that does not fit. In { "a" } the
    // closing brace stands at 6, where the value was due; in { "a" "b" { } the second opening
    // brace stands at 10. A missing end reports 0 there, and entity tells which one stayed open: 1
    // when the first was complete.
    const struct {
        const char* text;
        bsp::BspFault fault;
        size_t entity;
        std::uint64_t at;
    } cases[] = {
        {"{ \"classname\" \"worldspawn\"", bsp::BspFault::EntityWithoutEnd, 0, 0},
        {"{ \"a\" \"b\" }\n{ \"key\" \"no end", bsp::BspFault::EntityWithoutEnd, 1, 0},
        {"{ \"a\" }", bsp::BspFault::EntityText, 0, 6},
        {"\"a\" \"b\"", bsp::BspFault::EntityText, 0, 0},
        {"{ \"a\" \"b\" { }", bsp::BspFault::EntityText, 0, 10},
    };
    for (const auto& c : cases) {
        try {
            bsp::ParseEntities(c.text);
            ADD_FAILURE() << c.text;
        } catch (const bsp::BspError& e) {
            EXPECT_EQ(e.fault(), c.fault) << c.text;
            EXPECT_EQ(e.number(), c.entity) << c.text;
            EXPECT_EQ(e.value(), c.at) << c.text;
        }
    }
    std::string many;
    // The loop runs to kMaxEntities inclusive, so the text holds one entity more than the limit.
    for (size_t i = 0; i <= bsp::kMaxEntities; ++i)
        many += "{}";
    EXPECT_THROW(bsp::ParseEntities(many), bsp::BspError);
}

// A model header with one table pointing where the case says.
std::string Header(size_t countAt, std::uint32_t count, std::uint32_t offset) {
    // Zeros behind the magic and version give the other tables a count of 0, so a case fails on
    // the table it sets and on nothing else.
    std::string bytes = "IDST" + Le32(10) + std::string(mdl::kHeaderSize - 8, '\0');
    // Count and offset lie side by side, four bytes each; replacing exactly eight keeps the
    // header's length.
    bytes.replace(countAt, 8, Le32(count) + Le32(offset));
    return bytes;
}

TEST(MdlFile, RefusesTablesOutsideTheFile) {
    // The large numbers guard the range check against 32-bit overflow. A count of 0xFFFFFFFF times
    // a record size does not fit, and an offset of 0xFFFFFFF0 plus more than 16 bytes wraps round
    // to a small number that would seem to lie inside the file.
    const struct {
        const char* what;
        std::string bytes;
        mdl::MdlFault fault;
    } cases[] = {
        {"no model", "IDSP" + Le32(10), mdl::MdlFault::NotModel},
        {"Quake's", "IDST" + Le32(6) + std::string(300, '\0'), mdl::MdlFault::OtherVersion},
        {"cut short", "IDST" + Le32(10) + "abc", mdl::MdlFault::TooShort},
        {"textures beyond", Header(180, 2, 200), mdl::MdlFault::TableOutside},
        {"a huge sequence count", Header(164, 0xFFFFFFFF, 244), mdl::MdlFault::TableOutside},
        {"groups beyond", Header(172, 1, 0xFFFFFFF0), mdl::MdlFault::TableOutside},
    };
    for (const auto& c : cases) {
        try {
            mdl::ParseModel(c.bytes);
            ADD_FAILURE() << c.what;
        } catch (const mdl::MdlError& e) {
            EXPECT_EQ(e.fault(), c.fault) << c.what;
        }
    }
    // A sequence group file is accepted with its magic and version alone, eight bytes, while an
    // IDST file of eleven bytes is TooShort.
    const mdl::Model group = mdl::ParseModel("IDSQ" + Le32(10));
    EXPECT_TRUE(group.sequenceGroupFile);
    // The one texture record starts right behind the header and ends on the last byte of the file,
    // the furthest a table may reach.
    const mdl::Model textured = mdl::ParseModel(Header(180, 1, 244) + std::string(mdl::kTextureSize, '\0'));
    EXPECT_EQ(textured.textureCount, 1u);
    EXPECT_TRUE(textured.sequences.empty());
}

TEST(PakFile, ReadsTheDirectoryAndRefusesEntriesOutsideTheFile) {
    std::string name = "sound/Hello.wav";
    name.resize(pak::kNameSize, '\0');
    const std::string entry = name + Le32(12) + Le32(4);
    // 12 bytes of header and 4 of "RIFF" put the directory at 16. Its one entry is 56 bytes of
    // name and two numbers, 64 in all, so the file has 80 bytes.
    const std::string file = "PACK" + Le32(16) + Le32(64) + "RIFF" + entry;
    const pak::DirectoryPlace place = pak::ParsePakHeader(file.substr(0, 12), file.size());
    EXPECT_EQ(place.offset, 16u);
    const auto entries = pak::ParsePakDirectory(file.substr(place.offset, place.length), file.size());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "sound/Hello.wav");
    EXPECT_EQ(file.substr(entries[0].offset, entries[0].size), "RIFF");

    // The sums are against a file of 80 bytes: a directory at 16 + 128 ends at 144, a file at 12 +
    // 100 ends at 112. The entry of 64 x's also has an offset far outside, so its expected fault
    // shows that the name is checked before the place.
    const struct {
        const char* what;
        std::string header;
        std::string directory;
        pak::PakFault fault;
    } cases[] = {
        {"no PAK", "WAD3" + Le32(0) + Le32(0), "", pak::PakFault::NotPak},
        {"cut short", "PAC", "", pak::PakFault::TooShort},
        {"directory beyond", "PACK" + Le32(16) + Le32(128), "", pak::PakFault::DirectoryBeyond},
        {"a file beyond", "PACK" + Le32(16) + Le32(64), name + Le32(12) + Le32(100), pak::PakFault::FileBeyond},
        {"a name without end", "PACK" + Le32(16) + Le32(64), std::string(64, 'x'), pak::PakFault::NameWithoutEnd},
    };
    for (const auto& c : cases) {
        try {
            // A case with a bad header throws here, so its empty directory is not reached.
            pak::ParsePakHeader(c.header, 80);
            pak::ParsePakDirectory(c.directory, 80);
            ADD_FAILURE() << c.what;
        } catch (const pak::PakError& e) {
            EXPECT_EQ(e.fault(), c.fault) << c.what;
        }
    }
}

TEST(GameText, DetailPicturesAndSentenceSounds) {
    const gametext::DetailFile detail =
        gametext::ParseDetailFile("// map textures\r\n  brick detail/brick1 1.0 1.0\r\nlonely\r\n\r\nc1 d/x 2 2");
    EXPECT_EQ(detail.pictures, (std::vector<std::string>{"detail/brick1", "d/x"}));
    // Lines count from 1, with comment and empty lines included but not reported; "lonely" names
    // no picture.
    EXPECT_EQ(detail.badLines, std::vector<size_t>{3});

    const std::string sentences =
        "// the mod's own\r\nHG_GREN0 hgrunt/clik(p120) grenade! go, move.\r\n"
        "SC_HI hello(e75) there\r\n";
    // The name matches whatever its case. The folder of the first word, hgrunt/, carries over to
    // the words behind it; (p120), the comma and the full stop are dropped, the exclamation mark
    // stays.
    EXPECT_EQ(gametext::SentenceSounds(sentences, "hg_gren0"),
              (std::vector<std::string>{"hgrunt/clik.wav", "hgrunt/grenade!.wav", "hgrunt/go.wav", "hgrunt/move.wav"}));
    // With no folder in the sentence the sounds come from vox/.
    EXPECT_EQ(gametext::SentenceSounds(sentences, "SC_HI"),
              (std::vector<std::string>{"vox/hello.wav", "vox/there.wav"}));
    EXPECT_TRUE(gametext::SentenceSounds(sentences, "NONE").empty());
}

}  // namespace
