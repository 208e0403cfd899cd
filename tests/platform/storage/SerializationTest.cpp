/*
 * Checks that values survive a trip through bytes and through JSON text, and that damaged,
 * oversized or too deeply nested input is refused. One sample value holding the plain kinds feeds
 * most tests, and a small registered class stands for objects. Damage is made by altering bytes
 * that were just written, so the tests hardly depend on the layout.
 */
#include "platform/storage/Serialization.h"
#include "platform/storage/Json.h"
#include "support/TestEnvironment.h"

using namespace support;

namespace {

struct Box : Serializable {
    static constexpr const char* CLASS_ALIAS_NAME = "Box";

    explicit Box(Value content = {}) : content(std::move(content)) {}
    ClassAlias classAlias() const override { return ClassAlias::of<Box>(); }
    Value::Map members() const override { return {{"content", content}}; }
    void setMembers(const Value& members) override { content = members["content"]; }

    Value content;
};

Value everyPlainKind() {
    return Value::Map{
        {"null", {}},     {"flags", Value::Array{true, false}}, {"numbers", Value::Array{0.1, -7, Infinity}},
        {"text", "中文"}, {"date", Date{1234567890123}},        {"bytes", Bytes{0, 255}}};
}

TEST(Serialization, OnlyRegisteredClassesAreMadeFromBytes) {
    const Bytes bytes = serialize(make<Box>(everyPlainKind()));
    // The bytes carry the class alias, but until it is registered a box is read as a plain map of
    // its members. This check must therefore come before the registration.
    EXPECT_EQ(deserialize(bytes), Value(Value::Map{{"content", everyPlainKind()}}));

    registerClassAlias<Box>();
    EXPECT_EQ(deserialize(bytes).object<Box>()->content, everyPlainKind());
}

TEST(Serialization, BytesCutAnywhereOrWithATailAreRefused) {
    Bytes bytes = serialize(make<Box>(everyPlainKind()));
    // Starts with no bytes at all and stops one short of the whole, so empty input is refused too.
    for (auto end = bytes.begin(); end != bytes.end(); ++end) {
        EXPECT_THROW(deserialize({bytes.begin(), end}), IOError);
    }
    bytes.push_back(0);
    EXPECT_THROW(deserialize(bytes), IOError);
}

TEST(Serialization, SizeAndDepthAreBounded) {
    const Bytes oneLevel = serialize(Value::Array{Value()});
    // The first byte opens the format and may stand only once. Repeating the rest without its last
    // byte, the null, opens one list within another 100,000 times. The data ends before any
    // innermost value, yet the depth must be what is reported.
    Bytes bottomless = {oneLevel.front()};
    for (int i = 0; i < 100'000; ++i) {
        bottomless.insert(bottomless.end(), oneLevel.begin() + 1, oneLevel.end() - 1);
    }
    EXPECT_THROW(deserialize(bottomless), RangeError);
    EXPECT_THROW(serialize(Bytes(5'000'000)), RangeError);

    const auto loop = make<Box>();
    loop->content = loop;
    EXPECT_THROW(serialize(loop), RangeError);
    // Takes the box out of itself again, so that the cycle does not outlast the test.
    loop->content = {};
}

TEST(Serialization, BytesOfAnotherFormatVersionAreDamaged) {
    const Bytes bytes = serialize(everyPlainKind());
    for (const int step : {-1, 1}) {
        Bytes other = bytes;
        other.front() = static_cast<uint8_t>(other.front() + step);
        EXPECT_THROW(deserialize(other), IOError) << "version " << int{other.front()};
    }
}

TEST(Serialization, WhatIsNestedTooDeeplyToBeReadIsRefusedWhenWritten) {
    registerClassAlias<Box>();
    // Each shape nests `levels` lists in all; the deep part can lie inside other kinds of list.
    using Shape = std::function<Value(int levels)>;
    const Shape lists = [&](int levels) { return levels == 0 ? Value(1) : Value::Array{lists(levels - 1)}; };
    // For example, three levels give {"a": 2, "deeper": [3, Box(1)]}: a map, a list and a box,
    // each counting as one level.
    const Shape mixed = [&](int levels) {
        return levels == 0       ? Value(1)
               : levels % 3 == 0 ? Value(Value::Map{{"a", 2}, {"deeper", mixed(levels - 1)}})
               : levels % 3 == 1 ? Value(make<Box>(mixed(levels - 1)))
                                 : Value(Value::Array{3, mixed(levels - 1)});
    };
    // The map, the list, the box and its inner map use four levels, so fewer than four would send
    // `lists` below zero, where its recursion has no end.
    const Shape inRecord = [&](int levels) {
        return Value::Map{{"songs", Value::Array{make<Box>(Value::Map{{"beats", lists(levels - 4)}})}}};
    };

    std::vector<int> deepestWritten;
    for (const Shape& shape : {lists, mixed, inRecord}) {
        int levels = 4;
        for (;; ++levels) {
            SCOPED_TRACE(fmt::format("shape {}, {} levels", deepestWritten.size(), levels));
            Bytes bytes;
            try {
                bytes = serialize(shape(levels));
            } catch (const RangeError&) {
                break;
            }
            EXPECT_EQ(serialize(deserialize(bytes)), bytes);
            ASSERT_LT(levels, 1000) << "never refused";
        }
        // The loop stops at the first depth refused, so the last one written is one less.
        deepestWritten.push_back(levels - 1);
        EXPECT_THROW(serialize(shape(levels + 1)), RangeError);
    }
    EXPECT_GE(deepestWritten[0], 20) << "an honest record nests a few lists";
    EXPECT_THAT(deepestWritten, testing::Each(deepestWritten[0]));
}

TEST(Json, WritesEveryKindAndReadsItsOwnText) {
    const std::string text = toJson(everyPlainKind());
    EXPECT_EQ(text, R"({"bytes":[0,255],"date":1234567890123,"flags":[true,false],"null":null,)"
                    R"("numbers":[0.1,-7,null],"text":"中文"})");
    // Bytes and dates come back as lists and numbers, so the texts are compared rather than the
    // values.
    EXPECT_EQ(toJson(parseJson(text).value()), text);
    EXPECT_EQ(toJson("\"\n\xFF"), "\"\\\"\\n\uFFFD\"");
}

TEST(Json, RubbishGivesNothing) {
    for (const std::string& text : {std::string(), std::string("<html>"), std::string("{\"a\":1} x"),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(parseJson(text));
    }
}

} // namespace
