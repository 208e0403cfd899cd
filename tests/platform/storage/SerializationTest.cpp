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
    EXPECT_EQ(deserialize(bytes), Value(Value::Map{{"content", everyPlainKind()}}));

    registerClassAlias<Box>();
    EXPECT_EQ(deserialize(bytes).object<Box>()->content, everyPlainKind());
}

TEST(Serialization, BytesCutAnywhereOrWithATailAreRefused) {
    Bytes bytes = serialize(make<Box>(everyPlainKind()));
    for (auto end = bytes.begin(); end != bytes.end(); ++end) {
        EXPECT_THROW(deserialize({bytes.begin(), end}), IOError);
    }
    bytes.push_back(0);
    EXPECT_THROW(deserialize(bytes), IOError);
}

TEST(Serialization, SizeAndDepthAreBounded) {
    const Bytes oneLevel = serialize(Value::Array{Value()});
    Bytes bottomless = {oneLevel.front()};
    for (int i = 0; i < 100'000; ++i) {
        bottomless.insert(bottomless.end(), oneLevel.begin() + 1, oneLevel.end() - 1);
    }
    EXPECT_THROW(deserialize(bottomless), RangeError);
    EXPECT_THROW(serialize(Bytes(5'000'000)), RangeError);

    const auto loop = make<Box>();
    loop->content = loop;
    EXPECT_THROW(serialize(loop), RangeError);
    loop->content = {};
}

TEST(Json, WritesEveryKindAndReadsItsOwnText) {
    const std::string text = toJson(everyPlainKind());
    EXPECT_EQ(text, R"({"bytes":[0,255],"date":1234567890123,"flags":[true,false],"null":null,)"
                    R"("numbers":[0.1,-7,null],"text":"中文"})");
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
