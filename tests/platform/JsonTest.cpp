/*
 * Pins down the JSON value type, its parser and its writer by comparing kinds, key order and exact
 * text. Many cases use a round trip: a value is written, the text is parsed again, and kind or
 * content is checked, so a change on either side shows up. Values built in memory have four number
 * kinds, while parsed numbers come back as Long or Double. Containers act as shared handles, so a
 * case that needs an independent copy calls Clone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

using platform::JsonParse;
using platform::JsonType;
using platform::JsonValue;
using platform::JsonWrite;

namespace {

// A failed parse is reported with its text and error but does not stop the caller, because
// EXPECT_TRUE is not fatal. The caller goes on with the value of the failed result, which should
// then be null.
JsonValue Parsed(std::string_view text) {
    auto result = JsonParse(text);
    EXPECT_TRUE(result.ok) << text << ": " << result.error;
    return result.value;
}

}  // namespace

TEST(Json, NumberKindsStayApartInMemory) {
    // The C++ type of the argument decides the kind: int32_t{1} becomes Int, int64_t{1} Long, 1.5f
    // Float and 1.5 Double.
    JsonValue d = JsonValue::MakeDict();
    d.Set("i", int32_t{1});
    d.Set("l", int64_t{1});
    d.Set("f", 1.5f);
    d.Set("d", 1.5);
    d.Set("b", true);
    // A string literal converts implicitly to bool in C++, so the String check further down would
    // catch it landing in the Bool kind.
    d.Set("s", "1");
    EXPECT_EQ(d.Get("i").Type(), JsonType::Int);
    EXPECT_EQ(d.Get("l").Type(), JsonType::Long);
    EXPECT_EQ(d.Get("f").Type(), JsonType::Float);
    EXPECT_EQ(d.Get("d").Type(), JsonType::Double);
    EXPECT_EQ(d.Get("b").Type(), JsonType::Bool);
    EXPECT_EQ(d.Get("s").Type(), JsonType::String);
    // Exact accessors: another kind reads as the default, never converted.
    EXPECT_EQ(d.Get("i").AsInt(), 1);
    EXPECT_EQ(d.Get("i").AsLong(), 0);
    EXPECT_EQ(d.Get("i").AsFloat(), 0.0f);
    EXPECT_EQ(d.Get("l").AsInt(), 0);
    EXPECT_EQ(d.Get("f").AsDouble(), 0.0);
    EXPECT_EQ(d.Get("d").AsFloat(), 0.0f);
    EXPECT_FALSE(d.Get("l").AsBool());
    EXPECT_EQ(d.Get("i").AsString(), "");
    // Kind is part of equality. Both sides hold 1 here, and 1.5 below is exact as float and as
    // double, so only the kind can make them differ.
    EXPECT_FALSE(JsonValue(int32_t{1}).DeepEquals(JsonValue(int64_t{1})));
    EXPECT_FALSE(JsonValue(1.5f).DeepEquals(JsonValue(1.5)));
}

TEST(Json, WriteThenParseGivesLongsAndDoubles) {
    struct Case {
        JsonValue value;
        const char* text;
        JsonType parsedAs;
    };
    // Each row gives the exact text and the kind it reads back as. 1.0f must keep its ".0" or it
    // would return as a Long. 0.7f must be written as 0.7, not as the 0.699999988 that widening to
    // double brings out, while 0.1 + 0.2 needs all 17 digits to return unchanged.
    const Case cases[] = {
        {JsonValue(int32_t{-7}), "-7", JsonType::Long},
        {JsonValue(int64_t{1} << 40), "1099511627776", JsonType::Long},
        {JsonValue(std::numeric_limits<int64_t>::min()), "-9223372036854775808", JsonType::Long},
        {JsonValue(1.0f), "1.0", JsonType::Double},
        {JsonValue(0.7f), "0.7", JsonType::Double},
        {JsonValue(1.0), "1.0", JsonType::Double},
        {JsonValue(0.1 + 0.2), "0.30000000000000004", JsonType::Double},
        {JsonValue(1e300), "1e+300", JsonType::Double},
        {JsonValue(false), "false", JsonType::Bool},
        {JsonValue("a\"b\\\n\xc3\xa9"), "\"a\\\"b\\\\\\n\xc3\xa9\"", JsonType::String},
        {JsonValue(), "null", JsonType::Null},
    };
    for (const auto& c : cases) {
        std::string text = JsonWrite(c.value);
        EXPECT_EQ(text, c.text);
        JsonValue back = Parsed(text);
        EXPECT_EQ(back.Type(), c.parsedAs) << text;
    }
    EXPECT_EQ(Parsed("-7").AsLong(), -7);
    EXPECT_EQ(Parsed("0.30000000000000004").AsDouble(), 0.1 + 0.2);
    // Parsing gives the double nearest to 0.7, not the exact value of the float. Narrowing it
    // rounds back to 0.7f, so a Float survives the trip when the reader casts.
    EXPECT_EQ(static_cast<float>(Parsed(JsonWrite(JsonValue(0.7f))).AsDouble()), 0.7f);
    EXPECT_EQ(Parsed("\"a\\\"b\\\\\\n\xc3\xa9\"").AsString(), "a\"b\\\n\xc3\xa9");
}

TEST(Json, ParsedNumberKinds) {
    EXPECT_EQ(Parsed("4.0").Type(), JsonType::Double);  // a real stays a real even when whole
    EXPECT_EQ(Parsed("1e2").Type(), JsonType::Double);
    // No fraction and no exponent makes it a Long, and an integer has no negative zero, so the
    // sign is gone.
    EXPECT_EQ(Parsed("-0").Type(), JsonType::Long);
    EXPECT_EQ(Parsed("9223372036854775807").AsLong(), std::numeric_limits<int64_t>::max());
    // Beyond the 64-bit signed range only an approximation can be kept.
    EXPECT_EQ(Parsed("18446744073709551615").Type(), JsonType::Double);
    // This is 1 followed by 30 zeros, past the unsigned 64-bit range too. It still has to parse as
    // an approximate Double instead of being an error.
    EXPECT_EQ(Parsed("1" + std::string(30, '0')).Type(), JsonType::Double);
}

TEST(Json, KeysKeepInsertionOrder) {
    // The keys are not in alphabetical order and the text has no spaces, so it can only come back
    // unchanged if the order is kept and the default output is compact.
    const std::string text = R"({"z":1,"a":{"y":true,"b":null},"m":[3,"x"]})";
    JsonValue d = Parsed(text);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(JsonWrite(d), text);

    d.Set("a", int32_t{5});  // replaced in place
    d.Remove("z");
    d.Set("z", int32_t{2});  // a removed key comes back last
    EXPECT_EQ(JsonWrite(d), R"({"a":5,"m":[3,"x"],"z":2})");
    std::vector<std::string> seen;
    for (auto& [key, value] : d.Items()) seen.push_back(key + "=" + JsonWrite(value));
    EXPECT_EQ(seen, (std::vector<std::string>{"a=5", "m=[3,\"x\"]", "z=2"}));

    // Duplicate keys in text: the last value wins, at the first position.
    EXPECT_EQ(JsonWrite(Parsed(R"({"k":1,"j":2,"k":3})")), R"({"k":3,"j":2})");
}

TEST(Json, LargeDictionaryKeepsOrderAndFindsEveryKey) {
    JsonValue d = JsonValue::MakeDict();
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so i * 37 modulo 100 meets each number from 0 to 99 once: 0,
        // 37, 74, 11 and so on. The keys are unique, but inserted in unsorted order.
        std::string key = std::to_string((i * 37) % 100) + "_k";
        d.Set(key, int32_t{i});
        expected.push_back(key);
    }
    // Removing shrinks it below and above the size where lookups change strategy.
    for (int i = 0; i < 95; i += 2) {
        // The even positions 0 to 94 go, 48 keys in all, which leaves 52. The name in expected is
        // only blanked for now, because erasing it at once would shift the positions the loop
        // still has to visit.
        EXPECT_TRUE(d.Remove(expected[static_cast<size_t>(i)]));
        expected[static_cast<size_t>(i)].clear();
    }
    std::erase(expected, std::string());
    // Positions 1, 3, 5 and 7 are the first four survivors, so expected[3] is the key made at i =
    // 7, "59_k". Replacing its value must not move it, which the Keys comparison checks.
    d.Set(expected[3], "replaced");
    EXPECT_EQ(d.Keys(), expected);
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(d.Has(expected[i])) << expected[i];
        if (i != 3) {
            EXPECT_EQ(d.Get(expected[i]).Type(), JsonType::Int);
        }
    }
    EXPECT_EQ(d.Get(expected[3]).AsString(), "replaced");
    // "0_k" was made at i = 0, so the first removal took it.
    EXPECT_FALSE(d.Has("0_k"));
    while (d.Size() > 3) d.Remove(d.Keys().front());
    EXPECT_EQ(d.Keys(), std::vector<std::string>(expected.end() - 3, expected.end()));
    EXPECT_TRUE(d.Has(expected.back()));
    d.Clear();
    // A lookup index left over from before Clear would still find this key. The Set that follows
    // shows that the emptied dictionary can be filled again.
    EXPECT_FALSE(d.Has(expected.back()));
    d.Set("again", true);
    EXPECT_EQ(JsonWrite(d), R"({"again":true})");
}

TEST(Json, MissingAndNullAreDifferent) {
    JsonValue d = Parsed(R"({"n":null})");
    EXPECT_TRUE(d.Has("n"));
    // Get gives null both for a stored null and for a missing key, so only Has can tell them
    // apart.
    EXPECT_TRUE(d.Get("n").IsNull());
    EXPECT_FALSE(d.Has("missing"));
    EXPECT_TRUE(d.Get("missing").IsNull());
    JsonValue l = Parsed("[1]");
    EXPECT_TRUE(l.At(1).IsNull());
    EXPECT_FALSE(l.RemoveAt(1));
    // The list has one element: index 1 is already past the end for reading and removing, and 2 is
    // past the end for inserting.
    EXPECT_FALSE(l.Insert(2, int32_t{0}));
    // Container operations on the wrong kind do nothing.
    EXPECT_FALSE(l.Set("k", int32_t{1}));
    EXPECT_FALSE(d.Add(int32_t{1}));
    EXPECT_EQ(JsonValue(int32_t{3}).Size(), 0u);
}

TEST(Json, ContainersAreSharedViews) {
    JsonValue list = JsonValue::MakeList();
    JsonValue owner = JsonValue::MakeDict();
    owner.Set("items", list);
    JsonValue view = owner.Get("items");
    // The list is changed through two handles, neither of them the owner's. The 1 is appended
    // through view, then "first" goes in front of it through list, and the owner shows both.
    view.Add(int32_t{1});
    list.Insert(0, "first");
    EXPECT_EQ(JsonWrite(owner), R"({"items":["first",1]})");
    EXPECT_TRUE(view.IsSame(list));
    EXPECT_FALSE(list.IsSame(JsonValue::MakeList()));
}

TEST(Json, RemoveSameRemovesThatInstanceOnly) {
    JsonValue a = Parsed(R"({"id":1})");
    JsonValue b = Parsed(R"({"id":1})");  // equal content, another instance
    JsonValue list = JsonValue::MakeList();
    list.Add(a);
    list.Add(int32_t{1});
    list.Add(b);
    ASSERT_TRUE(a.DeepEquals(b));

    // a has the same content and comes first, so a search by content would remove index 0. That a
    // is still there afterwards shows that containers are matched by identity.
    EXPECT_TRUE(list.RemoveSame(b));
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_TRUE(list.At(0).IsSame(a));
    // b is no longer in the list. The equal a still is, and must not be taken in its place.
    EXPECT_FALSE(list.RemoveSame(b));
    // Scalars match by kind and value: a Long 1 is not the Int 1.
    EXPECT_FALSE(list.RemoveSame(JsonValue(int64_t{1})));
    EXPECT_TRUE(list.RemoveSame(JsonValue(int32_t{1})));
    EXPECT_EQ(list.Size(), 1u);
}

TEST(Json, CloneIsIndependent) {
    JsonValue original = Parsed(R"({"a":[1,{"b":[2]}],"c":"t"})");
    JsonValue copy = original.Clone();
    EXPECT_TRUE(copy.DeepEquals(original));
    EXPECT_FALSE(copy.IsSame(original));
    // This reaches a list three containers down. If Clone copied only the outer level, the
    // original would show [2,3] here as well.
    copy.Get("a").At(1).Get("b").Add(int32_t{3});
    copy.Set("c", "u");
    EXPECT_EQ(JsonWrite(original), R"({"a":[1,{"b":[2]}],"c":"t"})");
    EXPECT_FALSE(copy.DeepEquals(original));
}

TEST(Json, BadTextIsAnErrorResult) {
    // A parser that recurses without a limit could run out of stack on 100000 open brackets. They
    // must end in an ordinary error result.
    const std::string nestedBomb(100000, '[');
    // The brackets balance, so depth is the only thing wrong with this text. Its counterpart at
    // the end of the test has exactly kMaxDepth levels and must parse.
    const std::string tooDeep = std::string(JsonValue::kMaxDepth + 1, '[') + std::string(JsonValue::kMaxDepth + 1, ']');
    // Besides cut-off and malformed text, the list has a lone surrogate escape, a byte that never
    // occurs in UTF-8 (ff), an overlong encoding (c0 af) and a surrogate encoded as bytes (ed a0
    // 80). The entry with the explicit length 7 holds a NUL byte, at which a plain literal would
    // end.
    const std::string bad[] = {
        "",
        "   ",
        "{",
        "[1,2",
        R"({"a":)",
        R"({"a":1} x)",
        "[1] [2]",
        "[1,]",
        "{'a':1}",
        R"("\q")",
        R"("\u12")",
        R"("\ud800")",
        "\"a\xff\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        std::string("[1,\0 2]", 7),
        "NaN",
        "01",
        nestedBomb,
        tooDeep,
    };
    for (const auto& text : bad) {
        platform::JsonParseResult result;
        EXPECT_NO_THROW(result = JsonParse(text));
        // The message is cut to 40 characters, since one entry is 100000 long.
        EXPECT_FALSE(result.ok) << text.substr(0, 40);
        EXPECT_FALSE(result.error.empty()) << text.substr(0, 40);
        EXPECT_TRUE(result.value.IsNull());
    }
    const std::string deepest = std::string(JsonValue::kMaxDepth, '[') + std::string(JsonValue::kMaxDepth, ']');
    EXPECT_TRUE(JsonParse(deepest).ok);
}

TEST(Json, NonFiniteRealsAreWrittenAsZero) {
    // JSON has no notation for infinity or NaN. Writing 0.0 keeps the text valid and the element a
    // real when it is read back.
    JsonValue list = JsonValue::MakeList();
    list.Add(std::numeric_limits<double>::infinity());
    list.Add(std::nan(""));
    list.Add(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(JsonWrite(list), "[0.0,0.0,0.0]");
}

TEST(Json, InvalidUtf8IsReplacedWhenWritten) {
    JsonValue d = JsonValue::MakeDict();
    d.Set("k\xff", "a\xc0z");
    std::string text = JsonWrite(d);
    // Each bad byte, ff in the key and c0 in the value, turns into U+FFFD (ef bf bd). The z after
    // c0 is kept and not swallowed as part of a sequence.
    EXPECT_EQ(text, "{\"k\xef\xbf\xbd\":\"a\xef\xbf\xbdz\"}");
    EXPECT_TRUE(JsonParse(text).ok);
}

TEST(Json, ContainerInsideItselfIsCutOffNotEndless) {
    platform::Log::SetEchoToStderr(false);
    platform::LogCapture log;
    JsonValue list = JsonValue::MakeList();
    // Adding stores a handle to the same container, so the list now contains itself and a plain
    // recursive walk would never end.
    list.Add(list);
    std::string text = JsonWrite(list);
    EXPECT_TRUE(JsonParse(text).ok);
    // Where the writer gives up it puts null, so the text stays valid JSON, and it logs the cut.
    EXPECT_NE(text.find("null"), std::string::npos);
    EXPECT_TRUE(log.Contains("JSON writer"));
    // Comparing and cloning walk the same cycle and have to come to an end too.
    EXPECT_TRUE(list.DeepEquals(list));
    EXPECT_TRUE(list.Clone().IsList());
    list.Clear();  // breaks the cycle so the list is freed
    platform::Log::SetEchoToStderr(true);
}

TEST(Json, PrettyTextReadsBackTheSame) {
    JsonValue d = Parsed(R"({"a":[1,2.5,{"b":"c"}],"e":{}, "f":[]})");
    std::string pretty = JsonWrite(d, true);
    EXPECT_NE(pretty.find('\n'), std::string::npos);
    // Both sides come from the parser, so their number kinds agree. A value built with int32_t
    // would read back as a Long and fail DeepEquals.
    EXPECT_TRUE(Parsed(pretty).DeepEquals(d));
}
