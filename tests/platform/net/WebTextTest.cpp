/*
 * Checks the text formats that web requests are built from, mostly as fixed inputs with known
 * results, and the way addresses are handed to a browser. Signatures can be compared exactly
 * because the tests set the nonce and the timestamp themselves. The browser tests look at which
 * addresses are passed on, first as recorded pages and then through a script that takes the place
 * of the desktop's opener.
 */
#include "platform/net/Base64.h"
#include "platform/net/Browser.h"
#include "platform/net/HttpDate.h"
#include "platform/net/OAuthSigner.h"
#include "platform/net/RandomToken.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <set>

namespace {

using namespace support;
using namespace testing;

TEST(UrlText, FormsSurviveEncoding) {
    const FormFields fields{{"a b", "é&=+%~"}, {"empty", ""}};
    EXPECT_EQ(encodeForm(fields), "a%20b=%C3%A9%26%3D%2B%25~&empty=");
    EXPECT_EQ(decodeForm(encodeForm(fields)), fields);
    // Decoding is lenient: a plus is a space, broken or cut-off escapes stay as they are, the
    // empty piece between two ampersands is skipped, and a name without an equals sign gets an
    // empty value.
    EXPECT_EQ(decodeForm("x=1+2%zz%4&&flag"), (FormFields{{"x", "1 2%zz%4"}, {"flag", ""}}));
}

TEST(UrlText, AnAddressIsJudgedByItsParts) {
    const ParsedUrl callback = ParsedUrl::parse("FB12://Authorize?error_code=1&code=a%2Fb#code=c").value();
    // Scheme and host lose their capitals and a missing path becomes a slash, so addresses can be
    // compared as text. The code in the query wins over the one after the hash.
    EXPECT_EQ(callback.resource(), "fb12://authorize/");
    EXPECT_EQ(callback.parameter("code"), "a/b");
    EXPECT_EQ(ParsedUrl::parse("https://a.example:443/x")->resource(), "https://a.example/x");
    // What stands before the @ is a user name. The host is what follows it, so this address isn't
    // on this machine.
    EXPECT_FALSE(ParsedUrl::parse("http://localhost@evil.example/")->isPrivateChannel());
    EXPECT_FALSE(ParsedUrl::parse("no address"));
}

TEST(Base64, TheVectorsOfRfc4648) {
    for (const auto& [bytes, text] : FormFields{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // Line breaks inside the text are skipped, but wrong padding, text after the padding and
    // foreign characters make the whole text invalid.
    EXPECT_EQ(decodeBase64("Zm9v\r\nYg=="), "foob");
    for (const char* rubbish : {"Zg=", "Z===", "Zg==Zg==", "Zm9*", "="}) {
        EXPECT_EQ(decodeBase64(rubbish), std::nullopt) << rubbish;
    }
}

TEST(HttpDate, AllThreeFormsAreRead) {
    for (const char* text :
         {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"}) {
        // The three forms name the same second, so the two-digit year must be read as 1994 and the
        // day padded with a space must be accepted.
        EXPECT_EQ(parseHttpDate(text), 784111777) << text;
    }
    EXPECT_EQ(parseHttpDate("soon"), std::nullopt);
}

// The worked example of OAuth Core 1.0a, appendix A.5.
TEST(OAuthSigner, SignsThePublishedExample) {
    const OAuthSigner signer{.consumer = {"dpf43f3p2l4k3l03", "kd94hf93k423kf44"},
                             .token = {"nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"},
                             .nonce = "kllo9940pd9333jh",
                             .timestamp = 1191242096};
    FormFields parameters{{"size", "original"}};

    // The published signature only comes out if the host is put in lower case, the default port is
    // dropped and the query's parameter is signed along with the others.
    signer.sign("GET", "http://Photos.example.net:80/photos?file=vacation.jpg", parameters);

    EXPECT_THAT(OAuthSigner::authorization(parameters),
                AllOf(StartsWith("OAuth oauth_"), Not(HasSubstr("size")),
                      HasSubstr(", oauth_signature=\"tR3%2BTy81lMeYAr%2FFid0kMTYa%2FWM%3D\"")));
}

TEST(OAuthSigner, ANameGivenTwiceIsSortedByItsValues) {
    const OAuthSigner signer{
        .consumer = {"key", "secret"}, .token = {"token", "token secret"}, .nonce = "n", .timestamp = 1};
    // The query gives a3 the value "a" and this list gives it "z". Both are signed, with "a" first
    // whichever source is read first.
    FormFields parameters{{"a3", "z"}, {"c", "é"}};

    signer.sign("POST", "https://api.example/1/update?a3=a", parameters);

    // Worked out apart from this code, from the base string
    // "POST&https%3A%2F%2Fapi.example%2F1%2Fupdate&a3%3Da%26a3%3Dz%26c%3D…".
    EXPECT_THAT(parameters.back(), FieldsAre("oauth_signature", "8Ljni1gU0XJhcZCB3yIQPZy/Z3o="));
}

TEST(RandomToken, IsThirtyTwoLettersThatNeverRepeat) {
    std::set<std::string> tokens;
    std::set<char> letters;
    constexpr int count = 300;
    for (int i = 0; i < count; ++i) {
        const std::string token = randomToken();
        EXPECT_THAT(token, MatchesRegex("[a-z]{32}"));
        tokens.insert(token);
        letters.insert(token.begin(), token.end());
    }
    EXPECT_EQ(tokens.size(), size_t{count});
    // 300 tokens hold 9600 letters, so one missing from an even choice is practically impossible.
    EXPECT_EQ(letters.size(), 26U);
}

TEST(Browser, OnlyWebPagesAreOpened) {
    // An opener would take "--help" for an option, and the others aren't well-formed web addresses
    // either.
    for (const char* url : {"", "--help", "file:///etc/passwd", "javascript:alert(1)", "app://run", "http://a b/"}) {
        EXPECT_FALSE(openInBrowser(url)) << url;
    }
    EXPECT_TRUE(openInBrowser("https://example.org/?a=b"));
    EXPECT_THAT(openedPages(), ElementsAre("https://example.org/?a=b"));
}

TEST(Browser, TheDesktopsOpenerGetsTheAddressUntouchedByAShell) {
    const std::string url = "https://example.org/;$(id)&`id`";
    const auto opener = scratchFolder() / "xdg-open";
    // The script doesn't exist yet and this is the only folder searched, so the first attempt has
    // to fail.
    setenv("PATH", scratchFolder().c_str(), 1);
    setBrowserOpener({});
    EXPECT_FALSE(openInBrowser(url));

    // The script writes its first argument to a log beside itself. The stream closes at the end of
    // this statement, as a file still open for writing can't be run.
    std::ofstream(opener) << "#!/bin/sh\nprintf %s \"$1\" > \"$0.log\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    EXPECT_TRUE(openInBrowser(url));
    // The opener is a process of its own, so the log may be missing or incomplete at first. A
    // shell in between would have split the address or run the commands in it.
    EXPECT_TRUE(waitUntil([&] {
        std::string received;
        return std::ifstream(opener.string() + ".log") >> received && received == url;
    }));
}

} // namespace
