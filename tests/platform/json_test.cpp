/*
 * Parses JSON text and reads it back through chained indexing, with an engine::Log taking the
 * report of a failed parse. A missing key, an element past the end or a value of another kind
 * reads as zero, empty text or null, so a reply can be indexed without checking each part first. A
 * failed parse gives a null value that reads the same way, plus one log entry. Each test counts or
 * searches the entries of its own log to tell failed parses from good ones.
 */
#include <gtest/gtest.h>

#include "platform/json.h"
#include "platform/runtime/log.h"

namespace {

using engine::Json;

TEST(Json, ReadsTheTotalsReplyAndMissingPartsAsZero) {
    engine::Log log;
    const Json j = Json::parse(
        R"({"total_app_sessions": 7, "total_app_time": 100.9,
            "room_data": [{"entries": 2, "time": 31.5}, {"entries": "4", "time": "12.25"}, {}]})",
        log);
    EXPECT_EQ(j["total_app_sessions"].as_int(), 7);
    EXPECT_FLOAT_EQ(j["total_app_time"].as_float(), 100.9f);
    EXPECT_EQ(j["total_app_time"].as_int(), 100) << "fractions truncate";
    ASSERT_EQ(j["room_data"].size(), 3u);
    EXPECT_FLOAT_EQ(j["room_data"][0]["time"].as_float(), 31.5f);
    EXPECT_EQ(j["room_data"][1]["entries"].as_int(), 4) << "a quoted number reads as the number";
    EXPECT_FLOAT_EQ(j["room_data"][1]["time"].as_float(), 12.25f);
    EXPECT_EQ(j["room_data"][2]["entries"].as_int(), 0);
    EXPECT_EQ(j["room_data"][104]["time"].as_float(), 0.0f) << "an element past the end reads as 0";
    // Indexing a null value gives another null value, so the chain runs through to the final 0.
    EXPECT_EQ(j["nothing"]["deeper"][3].as_int(), 0);
    EXPECT_EQ(j["nothing"].as_string(), "");
    EXPECT_TRUE(j["nothing"].is_null());
    EXPECT_FALSE(j.contains("nothing"));
    EXPECT_TRUE(j.contains("room_data"));
    EXPECT_TRUE(log.entries().empty());
}

TEST(Json, AReplyNestedBeyondTheBoundIsMalformed) {
    const auto nested = [](std::size_t depth) {
        return "{\"personality\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    engine::Log log;
    EXPECT_TRUE(Json::parse(nested(300000), log).is_null());
    EXPECT_TRUE(log.contains("Malformed JSON reply: nested deeper than 512 levels"));

    // The object is one level and the arrays are max_depth - 1 more, so this text sits exactly on
    // the bound and must still parse.
    const Json within = Json::parse(nested(Json::max_depth - 1), log);
    ASSERT_TRUE(within.is_object());
    EXPECT_EQ(within.dump().size(), nested(Json::max_depth - 1).size() - 1) << "written out without the blank";
    // A thousand brackets exceed the bound of 512, but inside a string they are not nesting. The
    // escaped quote must not end the string early, or the brace after it would count as structure.
    const std::string brackets_in_text = "{\"t\": \"" + std::string(1000, '[') + "\\\" {\"}";
    EXPECT_EQ(Json::parse(brackets_in_text, log)["t"].as_string(), std::string(1000, '[') + "\" {");
    EXPECT_EQ(log.entries().size(), 1u);
}

TEST(Json, MalformedTextIsLoggedAndReadsEmpty) {
    const char* bad[] = {"", "None", "{\"a\": 1", "<html>502 Bad Gateway</html>", "{\"a\": 1} trailing", "\xff\xfe"};
    for (const char* text : bad) {
        engine::Log log;
        const Json j = Json::parse(text, log);
        EXPECT_TRUE(j.is_null()) << text;
        EXPECT_EQ(j["a"].as_int(), 0) << text;
        EXPECT_EQ(j.size(), 0u) << text;
        ASSERT_EQ(log.entries().size(), 1u) << text;
        EXPECT_NE(log.entries()[0].text.find("Malformed JSON reply"), std::string::npos);
    }
}

TEST(Json, ValuesOfAnotherKindReadAsZeroOrEmpty) {
    engine::Log log;
    // The value of huge is 2^64 - 1, which does not fit a signed 64-bit integer, while big does;
    // both must clamp to the largest int rather than wrap.
    const Json j = Json::parse(R"({"s": "text", "o": {"k": 1}, "a": [1, 2], "t": true, "n": null,
                                   "big": 9999999999, "neg": -9999999999.5, "huge": 18446744073709551615,
                                   "f": -2.7, "u": "Zo\u00eb"})", log);
    EXPECT_EQ(j["s"].as_int(), 0);
    EXPECT_EQ(j["o"].as_int(), 0);
    EXPECT_EQ(j["o"].as_string(), "");
    EXPECT_EQ(j["a"]["k"].as_int(), 0) << "a key of an array is missing";
    EXPECT_EQ(j["o"][0].as_int(), 0) << "an element of an object is missing";
    EXPECT_EQ(j["t"].as_int(), 1);
    EXPECT_EQ(j["n"].as_string(), "");
    EXPECT_EQ(j["big"].as_int(), std::numeric_limits<int>::max());
    EXPECT_EQ(j["neg"].as_int(), std::numeric_limits<int>::min());
    EXPECT_EQ(j["huge"].as_int(), std::numeric_limits<int>::max());
    EXPECT_EQ(j["f"].as_int(), -2) << "truncated toward zero";
    EXPECT_EQ(j["a"][1].as_string(), "2");
    EXPECT_EQ(j["u"].as_string(), "Zo\xc3\xab");
    // The size counts elements or keys, so text gives 0 and not its length.
    EXPECT_EQ(j["s"].size(), 0u);
    EXPECT_EQ(j["o"].size(), 1u);
}

TEST(Json, CompactDumpKeepsKeyOrderAndOutlivesItsParent) {
    engine::Log log;
    // Declared outside the block so that it is still there after j, the root, has been destroyed.
    Json inner;
    {
        const Json j = Json::parse("{ \"zeta\" : [ 1 , 2.5 , \"x\" ],\n \"alpha\" : { \"1\" : \"Q\" } }", log);
        EXPECT_EQ(j.dump(), R"({"zeta":[1,2.5,"x"],"alpha":{"1":"Q"}})");
        inner = j["alpha"];
    }
    EXPECT_EQ(inner["1"].as_string(), "Q") << "a part keeps the parsed tree alive";
    EXPECT_EQ(inner.dump(), R"({"1":"Q"})");
    EXPECT_EQ(Json().dump(), "null");
}

}  // namespace
