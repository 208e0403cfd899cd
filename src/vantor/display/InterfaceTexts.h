/*
 * Holds the English sources of the shared texts in groups of static constants, which
 * InterfaceTexts inherits together so that one class reaches them all. Nothing is translated here:
 * calling a constant looks its source up at that moment. Rewording a source therefore changes what
 * is looked up, while renaming a constant does not. Names must stay distinct across the groups,
 * because a name found in two bases would be ambiguous through InterfaceTexts.
 */
#pragma once

#include "vantor/display/UiText.h"

namespace vantor {

/// The shared texts by kind. A text's name is "_LOCALE_", its kind and what it is for.
namespace interfaceTexts {

// These have no suffix, so the whole string is what gets looked up, capitals included.
struct ALERT_TITLE {
    static constexpr SharedText _LOCALE_ALERT_TITLE_ON_ISSUE{"Oops"};
    static constexpr SharedText _LOCALE_ALERT_TITLE_ON_NOT_SUPPORT{"Not Support"};
    static constexpr SharedText _LOCALE_ALERT_TITLE_WARNING{"Warning"};
};

// Several captions differ from their names: `NO` reads "Nope", `VISIT` reads "Go" and
// `SUGGESTIONS` reads "Bug / Suggestion". Go by the string, not the name, when matching a caption
// to its translation.
struct LABEL {
    static constexpr SharedText _LOCALE_LABEL_DONE{"Done"};
    static constexpr SharedText _LOCALE_LABEL_BACK{"Back"};
    // The mark is a suffix, so the lookup sees "Sure" alone and "!" is added to whatever comes
    // back.
    static constexpr SharedText _LOCALE_LABEL_SURE{"Sure", "!"};
    static constexpr SharedText _LOCALE_LABEL_YES{"Yes"};
    static constexpr SharedText _LOCALE_LABEL_NO{"Nope"};
    static constexpr SharedText _LOCALE_LABEL_CANCEL{"Cancel"};
    static constexpr SharedText _LOCALE_LABEL_LATER{"Later"};
    // A source of its own, not put together from "Later" above, so word order is free to differ in
    // each language.
    static constexpr SharedText _LOCALE_LABEL_TRY_LATER{"Try Later"};
    static constexpr SharedText _LOCALE_LABEL_IGNORE{"Ignore"};
    static constexpr SharedText _LOCALE_LABEL_RETRY{"Retry"};
    static constexpr SharedText _LOCALE_LABEL_SHARE{"Share"};
    static constexpr SharedText _LOCALE_LABEL_SUBMIT{"Submit"};
    static constexpr SharedText _LOCALE_LABEL_REPORT{"Report"};
    static constexpr SharedText _LOCALE_LABEL_VISIT{"Go"};
    static constexpr SharedText _LOCALE_LABEL_SHOW{"Show"};
    static constexpr SharedText _LOCALE_LABEL_CHANGE{"Change"};
    static constexpr SharedText _LOCALE_LABEL_SAVE{"Save"};
    // The apostrophe belongs to the looked-up source; a curly one would make it a different text.
    static constexpr SharedText _LOCALE_LABEL_DONT_SAVE{"Don't Save"};
    static constexpr SharedText _LOCALE_LABEL_UNKNOWN{"Unknown"};
    static constexpr SharedText _LOCALE_LABEL_DELETE{"Delete"};
    static constexpr SharedText _LOCALE_LABEL_RESET{"Reset"};
    static constexpr SharedText _LOCALE_LABEL_READY{"Ready"};
    static constexpr SharedText _LOCALE_LABEL_START{"Start"};
    static constexpr SharedText _LOCALE_LABEL_PLAY{"Play"};
    static constexpr SharedText _LOCALE_LABEL_PREV{"Prev"};
    static constexpr SharedText _LOCALE_LABEL_NEXT{"Next"};
    static constexpr SharedText _LOCALE_LABEL_NAME{"Name"};
    static constexpr SharedText _LOCALE_LABEL_REGION{"Region"};
    static constexpr SharedText _LOCALE_LABEL_SCORE{"Score"};
    static constexpr SharedText _LOCALE_LABEL_COMPLETION{"Completion"};
    static constexpr SharedText _LOCALE_LABEL_NEED_YOUR_SUPPORT{"Need Your Support"};
    static constexpr SharedText _LOCALE_LABEL_RATE_US{"Rate Us Now"};
    static constexpr SharedText _LOCALE_LABEL_MORE_GAMES{"More Games"};
    // Looked up apart from "More Games", so each of the two needs its own translation.
    static constexpr SharedText _LOCALE_LABEL_MORE_OUR_GAMES{"More Our Games"};
    // The slash and the spaces around it are part of the source, and a translation has to supply
    // its own separator.
    static constexpr SharedText _LOCALE_LABEL_SUGGESTIONS{"Bug / Suggestion"};
    static constexpr SharedText _LOCALE_LABEL_WELL_DONE{"Well Done"};
    // Differs from the message "Please try again." in wording, capitals and full stop, so the two
    // do not share a translation.
    static constexpr SharedText _LOCALE_LABEL_TRY_AGAIN{"Try Again"};
    static constexpr SharedText _LOCALE_LABEL_TIME_IS_UP{"Time is Up"};
    static constexpr SharedText _LOCALE_LABEL_GAME_OVER{"Game Over"};
    static constexpr SharedText _LOCALE_LABEL_BACK_TO_MENU{"Back To Menu"};
};

// Hints for text entry. They are plain texts and put no limit on what is typed.
struct PROMPT {
    static constexpr SharedText _LOCALE_PROMPT_NAME{"Enter Name Here"};
    static constexpr SharedText _LOCALE_PROMPT_MESSAGE{"Enter Message Here"};
    static constexpr SharedText _LOCALE_PROMPT_INPUT{"Enter Input Here"};
    // The number is fixed inside the source and is not filled in from a field's real limit, so a
    // field with another limit needs another text.
    static constexpr SharedText _LOCALE_PROMPT_MAX_10_CHARS{"Max 10 Chars"};
};

// Headings in title case. As with the labels, the string decides: `SETTING` reads "Settings" and
// `WAIT` reads "Please Wait".
struct TITLE {
    static constexpr SharedText _LOCALE_TITLE_LOG_IN{"Log In"};
    static constexpr SharedText _LOCALE_TITLE_SHARE_TO{"Share to"};
    static constexpr SharedText _LOCALE_TITLE_INPUT_REQUIRED{"Input Required"};
    static constexpr SharedText _LOCALE_TITLE_TUTORIAL{"Tutorial"};
    static constexpr SharedText _LOCALE_TITLE_ACHIEVEMENT{"Achievement"};
    static constexpr SharedText _LOCALE_TITLE_LEADERBOARD{"Leaderboard"};
    static constexpr SharedText _LOCALE_TITLE_SUBMIT_SCORE{"Submit Score"};
    static constexpr SharedText _LOCALE_TITLE_WELCOME_BACK{"Welcome Back"};
    static constexpr SharedText _LOCALE_TITLE_AUTHENTICATION{"Authentication"};
    static constexpr SharedText _LOCALE_TITLE_UNABLE_TO_CONNECT{"Unable To Connect"};
    static constexpr SharedText _LOCALE_TITLE_EXCEED_LIMIT{"Exceed Limit"};
    static constexpr SharedText _LOCALE_TITLE_SETTING{"Settings"};
    static constexpr SharedText _LOCALE_TITLE_WAIT{"Please Wait"};
    static constexpr SharedText _LOCALE_TITLE_COMPLETED{"Completed"};
    // Here the exclamation mark is inside the source, unlike in `_LOCALE_LABEL_SURE`, so each
    // translation has to bring its own.
    static constexpr SharedText _LOCALE_TITLE_CONGRATULATION{"Congratulations!"};
    static constexpr SharedText _LOCALE_TITLE_SPREAD_THE_WORD{"Spread The Word"};
    static constexpr SharedText _LOCALE_TITLE_THANKS_FOR_SUPPORT{"Thanks for supporting!"};
    static constexpr SharedText _LOCALE_TITLE_TROUBLESHOOTING{"Troubleshooting"};
    static constexpr SharedText _LOCALE_TITLE_CREDITS{"Credits"};
    // The abbreviation goes through the lookup like any other source.
    static constexpr SharedText _LOCALE_TITLE_EULA{"EULA"};
    static constexpr SharedText _LOCALE_TITLE_HOMEPAGE{"Homepage"};
    static constexpr SharedText _LOCALE_TITLE_LANGUAGE{"Language"};
};

// Single words and short phrases, each looked up whole; none is assembled from the others.
struct WORD {
    static constexpr SharedText _LOCALE_WORD_GAME_CONTROLLER{"Game controller"};
    static constexpr SharedText _LOCALE_WORD_GAME_CENTER{"Game Center"};
    static constexpr SharedText _LOCALE_WORD_GAME_MODE{"Game Mode"};
    static constexpr SharedText _LOCALE_WORD_FRIEND{"Friend"};
    // The plural is a separate source, because adding an "s" after the lookup would suit few
    // languages.
    static constexpr SharedText _LOCALE_WORD_FRIENDS{"Friends"};
    static constexpr SharedText _LOCALE_WORD_LEVEL{"Level"};
    static constexpr SharedText _LOCALE_WORD_EMPTY{"Empty"};
    static constexpr SharedText _LOCALE_WORD_GAME_PAUSED{"Game Paused"};
    static constexpr SharedText _LOCALE_WORD_EXIT{"Exit"};
    // The question mark is part of the source, so this and "Continue" below are two lookups, and
    // translating one does not cover the other.
    static constexpr SharedText _LOCALE_WORD_ASK_CONTINUE{"Continue?"};
    static constexpr SharedText _LOCALE_WORD_CONTINUE{"Continue"};
};

// Longer texts that carry their closing punctuation in the source. None ends in a space, so a
// caller that joins two, such as "Sorry." and "Please try again.", has to put one between them.
struct MESSAGE {
    static constexpr SharedText _LOCALE_MESSAGE_SORRY{"Sorry."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_TRY_AGAIN{"Please try again."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_TRY_LATER{"Please try again later."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_NO_INTERNET{"Please ensure internet connection is on."};
    // A shorter wording of the text above, with a lookup of its own; a change to one does not
    // reach the other.
    static constexpr SharedText _LOCALE_MESSAGE_ON_NO_INTERNET_SHORT{"Need internet connection."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_NOT_SUPPORT{"This is not support on this device yet."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_UNKNOWN_ERROR{"Unknown error."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_REPORT_TO_US{"Please report this to us if issue persistent."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_SUCCESS_TO_SEND{"Sent successfully."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_UNABLE_TO_LOAD{"Unable to load."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_UNABLE_TO_SEND{"Unable to send."};
    // The dots are three plain full stops within the source; a single ellipsis character would be
    // a different text.
    static constexpr SharedText _LOCALE_MESSAGE_PROCESSING{"Processing..."};
    static constexpr SharedText _LOCALE_MESSAGE_PATIENT{"Please be patient."};
    static constexpr SharedText _LOCALE_MESSAGE_AFTER_COMPLETE{"A message will show after process is done."};
    // The service names are part of the sentence, so each translation repeats them, and naming
    // another service takes a new source with its own translations.
    static constexpr SharedText _LOCALE_MESSAGE_LOCATION_BLOCK_SERVICE{
        "It seems your region has blocked services from Google/Facebook."};
    static constexpr SharedText _LOCALE_MESSAGE_ON_RESTART{"Please restart to apply new changes."};
};

} // namespace interfaceTexts

/// The labels, titles and messages that screens, dialogs and services share: `GUIUtil::_LOCALE_LABEL_BACK()`.
struct InterfaceTexts : interfaceTexts::ALERT_TITLE,
                        interfaceTexts::LABEL,
                        interfaceTexts::PROMPT,
                        interfaceTexts::TITLE,
                        interfaceTexts::WORD,
                        interfaceTexts::MESSAGE {};

} // namespace vantor
