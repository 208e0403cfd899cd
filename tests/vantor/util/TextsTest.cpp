/*
 * Checks how values become text: query parameters, merged and joined objects, and rotated or
 * Base64-encoded bytes.
 */
#include "support/TestEnvironment.h"
#include "vantor/util/EncodeUtils.h"
#include "vantor/util/ObjectUtils.h"
#include "vantor/util/Params.h"

using namespace vantor;

namespace {

TEST(Params, EncodesValuesAndSkipsEmptyOnes) {
    Params params;
    params.addParam("text", "old")->addParam("zero", 0)->addParam("flag", false)->addParam("none", {});
    // Adding a name again replaces its value but keeps its place, while an empty string leaves the
    // earlier value alone. Zero and false are values, not empty ones.
    params.addParam("text", "a &é\r\n\r~")->addParam("text", "");

    EXPECT_EQ(params.toString(), "text=a%20%26%C3%A9%0A%0A~&zero=0&flag=false");
    EXPECT_EQ(params.toString(", ", false), "text=a &é\r\n\r~, zero=0, flag=false");
    EXPECT_THROW(params.addParam("other", make<EventDispatcher>()), Error);
}

TEST(Params, ALinkThatIsFilledInLaterReachesEveryCopy) {
    const auto link = make<Url>();
    const auto record = make<SharedRecord>();
    Url share("https://share.example/");
    EXPECT_EQ(share.toString(), "https://share.example/");
    share.addParam("link", link)->addParam("object", record);
    // The copy is taken while the link and the record are still empty, so it must share them and
    // read them only when it is turned into text.
    const auto copy = share.clone();

    link->addParam("a", 1)->addParam("b", 2);
    record->fields["game"] = "x";

    // The link's own text, a=1&b=2, is encoded as one value, so its separators cannot split the
    // outer query.
    EXPECT_EQ(copy->toString(), "https://share.example/?link=a%3D1%26b%3D2&object=%7B%22game%22%3A%22x%22%7D");
}

TEST(ObjectUtils, MergesAndJoins) {
    EXPECT_EQ(ObjectUtils::mergeObjects(Value::Map{{"a", 1}, {"b", 1}}, Value::Map{{"b", 2}}),
              Value(Value::Map{{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(ObjectUtils::clone(Value::Map()).isNull());
    EXPECT_EQ(ObjectUtils::getValuesAsString(Value::Array{"a b", Value::Map(), "c"}), "a%20b,c");
}

TEST(EncodeUtils, RotationWrapsAndIsUndone) {
    Bytes bytes = {0, 255};
    // 259 is 3 modulo 256, so 0 becomes 3 and 255 becomes 258 - 256 = 2.
    EncodeUtils::encodeByteArray(bytes, 259);
    EXPECT_EQ(bytes, (Bytes{3, 2}));
    EncodeUtils::decodeByteArray(bytes, 259);
    EXPECT_EQ(bytes, (Bytes{0, 255}));
    EXPECT_EQ(EncodeUtils::decodeBase64ToString(EncodeUtils::encodeStringToBase64("中a", -77), -77), "中a");
}

} // namespace
