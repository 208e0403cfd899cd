/*
 * Builds the intent link and derives two texts from its parameters: the proposal shown to the
 * player and the tweet that is finally posted. composeTweet() first strips the link and hashtags
 * from the player's text, then measures and cuts what is left, and appends them again at the end.
 * Lengths are counted in UTF-16 units, not in bytes.
 */
#include "vantor/services/twitter/TwitterIntentsParams.h"

#include "platform/core/Strings.h"
#include "vantor/constants/ServiceSettings.h"

#include <numeric>

namespace vantor {
namespace {

constexpr int MAX_TWEET_LENGTH = 140;
// Reserved in each tweet, whatever the link's real length and even without a link.
constexpr int ROOM_FOR_LINK = 30;
// One more than the three dots take, so a cut text ends one unit below its room.
constexpr int ROOM_FOR_ELLIPSIS = 4;

Ref<Url> buildIntent(const Value& url, const std::string& text, const std::string& hashtags,
                     const std::string& username, const std::string& related) {
    const auto intent = make<Url>(ServiceSettings::TWITTER_SITE_URL("intent/tweet"));
    intent->merge({{"url", url},
                   {"text", text.empty() ? "Your Message" : text},
                   {"hashtags", hashtags},
                   {"via", username},
                   {"related", related}});
    return intent;
}

/// `prefix` and `text`, or nothing when there is no text.
std::string optionalPart(const char* prefix, const std::string& text) {
    return text.empty() ? "" : prefix + text;
}

std::string tagPart(const Params& intent) {
    // Turns "a,b" into " #a #b". The leading space lets the result be appended directly.
    return optionalPart(" #", replaceAll(intent.getParam("hashtags").toText(), ",", " #"));
}

std::string mainLink(const Params& intent) {
    const Value link = intent.getParam("url");
    return link.object<Url>() ? link.object<Url>()->mainURL : link.toText();
}

/// Takes `word` out wherever it stands alone, together with the space before it.
void removeWord(std::string& text, const std::string& word) {
    const auto isBoundary = [&](std::size_t index) {
        return index >= text.size() || contains(" \t\r\n", {&text[index], 1});
    };
    // Removing "#a" from "hi #a #ab" gives "hi #ab": the first match stands between spaces, while
    // the second is followed by "b" and is skipped. An empty word would match everywhere, so it
    // ends the loop at once.
    for (std::size_t at = 0; !word.empty() && (at = text.find(word, at)) != std::string::npos;) {
        if ((at == 0 || isBoundary(at - 1)) && isBoundary(at + word.size())) {
            const std::size_t start = at == 0 ? 0 : at - 1;
            text.erase(start, at + word.size() - start);
            // The search resumes where the word was taken out, so a repeat right behind it is
            // found too.
            at = start;
        } else {
            ++at;
        }
    }
}

/// Twitter counts in 16-bit units.
int unitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

int lengthOf(const std::string& text) {
    const std::u32string characters = decodeUtf8(text);
    return std::transform_reduce(characters.begin(), characters.end(), 0, std::plus(), unitsOf);
}

std::string cutTo(const std::string& text, int length) {
    std::u32string kept;
    for (const char32_t character : decodeUtf8(text)) {
        // Subtracted before the character is kept, so one of two units that no longer fits is
        // dropped whole. A negative length gives an empty text.
        length -= unitsOf(character);
        if (length < 0) {
            break;
        }
        kept += character;
    }
    return encodeUtf8(kept);
}

} // namespace

Ref<Url> TwitterIntentsParams::intents(const std::string& url, const std::string& text, const std::string& hashtags,
                                       const std::string& username, const std::string& related) {
    return buildIntent(url, text, hashtags, username, related);
}

Ref<Url> TwitterIntentsParams::intentsWithLongUrl(Url* url, const std::string& text, const std::string& hashtags,
                                                  const std::string& username, const std::string& related) {
    return buildIntent(url, text, hashtags, username, related);
}

std::string defaultTweet(const Params& intent) {
    return intent.getParam("text").toText() + optionalPart(" ", mainLink(intent)) + tagPart(intent) +
           optionalPart(" via @", intent.getParam("via").toText());
}

std::string composeTweet(std::string text, const Params& intent) {
    const Value url = intent.getParam("url");
    const std::string link = url.isNull() ? "" : Params::valueToString(url);
    const std::string tags = tagPart(intent);

    // A pasted proposal holds them already. They move to the end, where the cut cannot reach them.
    for (const std::string& word : split(link + " " + mainLink(intent) + tags, " ")) {
        // The link's two forms can differ, and the text may hold either, so both are removed. The
        // " via @" part is not among these words; it stays and counts as text.
        removeWord(text, word);
    }
    // With the tags " #a #b", 6 units long, the room is 104. A text of 120 units is cut to 100 and
    // becomes 103 with its dots.
    const int room = MAX_TWEET_LENGTH - ROOM_FOR_LINK - lengthOf(tags);
    if (lengthOf(text) > room) {
        text = cutTo(text, room - ROOM_FOR_ELLIPSIS) + "...";
    }
    return text + optionalPart(" ", link) + tags;
}

} // namespace vantor
