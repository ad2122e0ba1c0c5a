// Table files written by another implementation of the protocol, with what a decoder must read.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tables/EndOfDataError.h"
#include "tables/ItemConfigTable.h"
#include "tables/LanguageConfigTable.h"
#include "tables/NameConfigTable.h"
#include "tables/ProtocolError.h"
#include "tables/SceneConfigTable.h"
#include "tables/ThriftSerialize.h"

using namespace Communication;

namespace {

std::string FixturePath(const std::string& name) {
    return std::string(SHELTER_TEST_DATA) + "/tables/" + name;
}

// Returns the bytes unchanged. A missing file is recorded as a failure and gives an empty vector,
// with which the test carries on.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows and error can both be set: a decode that fails part of the way keeps the rows it had read
// by then.
struct Outcome {
    std::vector<nlohmann::json> rows;
    // "end of data", or the protocol error as "message (code N)".
    std::optional<std::string> error;
};

// Turns the decoder's two error types into text that can be compared with the JSON. Any other
// exception passes through and fails the test.
template <class Table>
Outcome Decode(const std::vector<uint8_t>& bytes) {
    Table table;
    Outcome outcome;
    try {
        ThriftSerialize::DeSerialize(&table, &bytes);
    } catch (const EndOfDataError&) {
        outcome.error = "end of data";
    } catch (const ProtocolError& e) {
        outcome.error = e.Message() + " (code " + std::to_string(e.Code()) + ")";
    }
    // Stands after the try block, so that rows read before an error are collected as well.
    for (const auto& row : table.Data()) outcome.rows.push_back(row.ToJson());
    return outcome;
}

// The fixtures describe a code-1 error in words; the decoder carries no message for it.
std::string ExpectedError(const std::string& described) {
    // The error text is built as message, space and code, so an empty message leaves " (code 1)"
    // with its leading space.
    if (described == "required field missing (code 1)") return " (code 1)";
    return described;
}

// A function pointer instead of a type, so fixtures for different tables fit into one parameter
// list. The name serves for the .bin file, the .json file and the test's own name, so it may
// contain only letters, digits and underscores.
struct Fixture {
    const char* name;
    Outcome (*decode)(const std::vector<uint8_t>&);
};

class FixtureDecode : public ::testing::TestWithParam<Fixture> {};

TEST_P(FixtureDecode, ReadsExactlyWhatTheJsonSays) {
    const Fixture& fixture = GetParam();
    std::ifstream jsonFile(FixturePath(std::string(fixture.name) + ".json"));
    ASSERT_TRUE(jsonFile.good());
    const nlohmann::json expected = nlohmann::json::parse(jsonFile);

    const Outcome outcome = fixture.decode(ReadBytes(FixturePath(std::string(fixture.name) + ".bin")));

    // The rows are compared before the error and for failing fixtures too, so the JSON must list
    // what was read up to the failure. The size check is fatal because the loop indexes both
    // lists.
    ASSERT_EQ(outcome.rows.size(), expected["rows"].size());
    for (size_t i = 0; i < outcome.rows.size(); ++i) {
        EXPECT_EQ(outcome.rows[i], expected["rows"][i]) << "row " << i;
    }
    if (expected.contains("error")) {
        ASSERT_TRUE(outcome.error.has_value()) << "decoding should fail";
        EXPECT_EQ(*outcome.error, ExpectedError(expected["error"].get<std::string>()));
    } else {
        EXPECT_FALSE(outcome.error.has_value()) << *outcome.error;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, FixtureDecode,
                         ::testing::Values(Fixture{"items", &Decode<ItemConfigTable>},
                                           Fixture{"language", &Decode<LanguageConfigTable>},
                                           Fixture{"scenes", &Decode<SceneConfigTable>},
                                           Fixture{"names", &Decode<NameConfigTable>},
                                           Fixture{"items_newer_writer", &Decode<ItemConfigTable>},
                                           Fixture{"items_truncated", &Decode<ItemConfigTable>},
                                           Fixture{"language_missing_id", &Decode<LanguageConfigTable>},
                                           Fixture{"items_depth_bomb", &Decode<ItemConfigTable>},
                                           Fixture{"items_huge_string", &Decode<ItemConfigTable>}),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes a file with fields this decoder does not know: the first decode drops them, and encoding
// the result gives a shorter file that must still hold the same rows.
TEST(FixtureDecode, ReEncodingAFixtureGivesTheSameRows) {
    const auto bytes = ReadBytes(FixturePath("items_newer_writer.bin"));
    ItemConfigTable first;
    ThriftSerialize::DeSerialize(&first, &bytes);
    const auto encoded = ThriftSerialize::Serialize(&first);
    // Serialize returns an optional, which has to be checked before it is dereferenced below.
    ASSERT_TRUE(encoded.has_value());
    EXPECT_LT(encoded->size(), bytes.size()) << "the unknown fields are gone";
    ItemConfigTable second;
    ThriftSerialize::DeSerialize(&second, &*encoded);
    ASSERT_EQ(second.Data().size(), first.Data().size());
    for (size_t i = 0; i < first.Data().size(); ++i) {
        EXPECT_EQ(second.Data()[i].ToJson(), first.Data()[i].ToJson());
    }
    // And an encoding of the re-read table is byte-identical: fields by ascending id.
    EXPECT_EQ(*ThriftSerialize::Serialize(&second), *encoded);
}

}  // namespace

namespace {

// Decodes and reports whether it stopped with one of the decoder's own errors; anything else escapes.
template <class Table>
void DecodeExpectingOnlyDecoderErrors(const std::vector<uint8_t>& bytes) {
    // The table is thrown away; what counts is that decoding returns or throws one of the two
    // expected types.
    Table table;
    try {
        ThriftSerialize::DeSerialize(&table, &bytes);
    } catch (const EndOfDataError&) {
    } catch (const ProtocolError&) {
    }
}

}  // namespace

TEST(FixtureDecode, CorruptedFilesFailWithDecoderErrorsOnly) {
    // Every byte of every fixture replaced by a few telling values, and every truncation.
    for (const char* name : {"items", "language", "scenes", "names", "items_newer_writer"}) {
        const auto original = ReadBytes(FixturePath(std::string(name) + ".bin"));
        for (size_t i = 0; i < original.size(); ++i) {
            for (uint8_t value : {0x00, 0x0f, 0x7f, 0x80, 0xf9, 0xff}) {
                // Starts from the original each time, so exactly one byte is replaced and damage
                // does not add up.
                auto bytes = original;
                bytes[i] = value;
                // Every file is read as both table types, whichever it was written for, so wrong
                // field types and unknown fields are covered along with the damaged byte.
                DecodeExpectingOnlyDecoderErrors<ItemConfigTable>(bytes);
                DecodeExpectingOnlyDecoderErrors<LanguageConfigTable>(bytes);
            }
            // The first i bytes, from an empty file at i = 0 up to one byte short of the whole.
            const std::vector<uint8_t> prefix(original.begin(),
                                              original.begin() + static_cast<std::ptrdiff_t>(i));
            ItemConfigTable table;
            // Stricter than the checks above: a shortened file must report the end of data and not
            // a protocol error, even when it belongs to another table.
            EXPECT_THROW(ThriftSerialize::DeSerialize(&table, &prefix), EndOfDataError) << name << " " << i;
        }
    }
}
