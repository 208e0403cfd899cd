/*
 * Gives the game's screens and dialogs their words in the player's language. A text with a single
 * key is a compile-time constant built from its English literal, while a message joined from
 * several keys is a static function defined in Translation.cpp. Both are read with the same call
 * syntax, so a caller need not know which kind a text is. Because the key is the English wording
 * itself, two members with the same wording would share one translation.
 */
#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/UiText.h"

#include <initializer_list>

namespace cadenzo {

/// Translates each text on its own, and leaves an empty line between them.
std::string paragraphs(std::initializer_list<const char*> texts);

/// The game's own interface texts, each read by calling it. The English texts are the keys of the locale table, odd
/// spellings included: correcting one loses its translations.
struct Translation {
    // Game settings.
    static constexpr SharedText _LOCALE_GAME_TYPE{"The Rhythm Game"};
    // Also the second half of the composed label "Intensity: Auto", so its translation must read
    // well after a colon. The same goes for High and Low below.
    static constexpr SharedText _LOCALE_LABEL_AUTO{"Auto"};
    static constexpr SharedText _LOCALE_LABEL_HIGH{"High"};
    static constexpr SharedText _LOCALE_LABEL_LOW{"Low"};
    static constexpr SharedText _LOCALE_LABEL_DIFFICULTY{"Difficulty"};
    static constexpr SharedText _LOCALE_LABEL_EASY{"Easy"};
    static constexpr SharedText _LOCALE_LABEL_NORMAL{"Normal"};
    static constexpr SharedText _LOCALE_LABEL_HARD{"Hard"};
    static constexpr SharedText _LOCALE_LABEL_HELL{"Hell"};
    static constexpr SharedText _LOCALE_LABEL_MADNESS{"Madness"};
    static constexpr SharedText _LOCALE_LABEL_CUSTOM{"Custom"};
    static constexpr SharedText _LOCALE_LABEL_UNKNOWN{"Unknown"};
    static constexpr SharedText _LOCALE_LABEL_ON{"On"};
    static constexpr SharedText _LOCALE_LABEL_OFF{"Off"};
    static constexpr SharedText _LOCALE_LABEL_SLOW{"Slow"};
    static constexpr SharedText _LOCALE_LABEL_FAST{"Fast"};
    static constexpr SharedText _LOCALE_LABEL_FASTER{"Faster"};
    static constexpr SharedText _LOCALE_LABEL_FASTEST{"Fastest"};
    static constexpr SharedText _LOCALE_LABEL_FORGIVING{"Forgiving"};
    static constexpr SharedText _LOCALE_LABEL_TOLERANT{"Tolerant"};
    static constexpr SharedText _LOCALE_LABEL_PRECISE{"Precise"};
    static constexpr SharedText _LOCALE_LABEL_STRICT{"Strict"};
    // The accuracy explanation quotes this word inside its own key, so a translation has to use
    // the same word in both.
    static constexpr SharedText _LOCALE_LABEL_PERFECT{"Perfect"};
    static constexpr SharedText _LOCALE_LABEL_NICE{"Nice"};
    static constexpr SharedText _LOCALE_LABEL_OK2{"OK"};
    static constexpr SharedText _LOCALE_LABEL_MISS{"Miss"};
    static constexpr SharedText _LOCALE_LABEL_MISTAKE{"Mistake"};
    static constexpr SharedText _LOCALE_LABEL_SPEED{"Speed"};
    static constexpr SharedText _LOCALE_LABEL_SPEED_EXPLAIN{
        "This setting will affect how fast the notes go. The faster the notes go, the shorter reaction time will be."};
    static constexpr SharedText _LOCALE_LABEL_ACCURACY{"Accuracy"};
    // The empty line is part of this one key, so both paragraphs are translated together, unlike
    // the messages made by paragraphs(). In setupSpeed() the accuracy scales the early window
    // alone; the late window stays as it is.
    static constexpr SharedText _LOCALE_LABEL_ACCURACY_EXPLAIN{
        "Lower accuracy implies a note can be hit even it is not close enough to the point.\n\nBut hitting a note "
        "earlier will score much less and never be a 'Perfect' hit."};
    static constexpr SharedText _LOCALE_LABEL_RANDOMIZE{"Randomize"};
    // The adjacent literals are joined at compile time into one key. The space before the inner
    // closing quote belongs to it: without that space the key would contain "canprovide".
    static constexpr SharedText _LOCALE_LABEL_RANDOMIZE_EXPLAIN{
        "Randomize means the location of notes would become unpredictable.\n\nWith it turns on, even a single song can "
        "provide thousands of fresh and unique gameplay."};
    static constexpr SharedText _LOCALE_LABEL_INTENSITY{"Intensity"};
    // 'Auto' is written into the key and not filled in from _LOCALE_LABEL_AUTO, so a new word for
    // that label must be repeated here by hand.
    static constexpr SharedText _LOCALE_LABEL_INTENSITY_EXPLAIN{
        "Higer Intensity will have more notes in a song.\n\nWhen set to 'Auto', a soft song will have fewer notes, "
        "while a noisy song will have more notes."};
    // getIntenseSettingStr() chooses among these three: setting 2 gives Auto, 1 gives High, and
    // any other value gives Low.
    static std::string _LOCALE_LABEL_INTENSITY_AUTO();
    static std::string _LOCALE_LABEL_INTENSITY_HIGH();
    static std::string _LOCALE_LABEL_INTENSITY_LOW();
    static constexpr SharedText _LOCALE_LABEL_NO_OF_TRACK{"No. of Tracks"};

    // The profile.
    static constexpr SharedText _LOCALE_LABEL_LEVEL_UP{"You have leveled up!"};
    static constexpr SharedText _LOCALE_LABEL_NEW_GIFT{"Unpack the new gift now!"};
    static constexpr SharedText _LOCALE_LABEL_NO_GIFTS{"There's no gifts left!"};

    // Failures.
    static constexpr SharedText _LOCALE_MESSAGE_RECORDS_NOT_LOAD{"Cannot load personal records."};
    static constexpr SharedText _LOCALE_MESSAGE_RECORDS_NOT_SAVE{"Cannot save personal records."};
    static constexpr SharedText _LOCALE_MESSAGE_NOTES_NOT_LOAD{"Cannot load notes stored on this device."};
    static constexpr SharedText _LOCALE_MESSAGE_NOTES_NOT_SAVE{"Cannot save notes on this device."};
    // A function because its second sentence comes from InterfaceTexts, which the source file
    // includes and this header does not need.
    static std::string _LOCALE_MESSAGE_CANNOT_ANALYST();
    static constexpr SharedText _LOCALE_MESSAGE_ERROR_READ_SOUND_DATA{"Error occur while reading the sound data."};

    // Words of the screens and dialogs.
    static constexpr SharedText _LOCALE_MESSAGE_RENEW_AFTER{"Renew after"};
    // The word comes without a number. "minutes" and "minute" below are separate keys, so the
    // caller must choose the form that suits its number.
    static constexpr SharedText _LOCALE_WORD_HOURS{"hours"};
    static constexpr SharedText _LOCALE_WORD_MINUTES{"minutes"};
    // The number is part of the key: another length of time needs a new key with translations of
    // its own.
    static constexpr SharedText _LOCALE_WORD_8_MINUTES{"8 Minutes"};
    static constexpr SharedText _LOCALE_WORD_MINUTE{"minute"};
    static constexpr SharedText _LOCALE_WORD_SELECT_A_SONG{"Select a Song"};
    static constexpr SharedText _LOCALE_WORD_TITLE{"Title"};
    static constexpr SharedText _LOCALE_WORD_KEYWORD{"Keyword"};
    static constexpr SharedText _LOCALE_WORD_DURATION{"Duration"};
    static constexpr SharedText _LOCALE_WORD_BEST_COMBO{"Best Combo"};
    // The line break is part of the key and splits the English label over two lines. The same
    // words joined by a space would be a different key.
    static constexpr SharedText _LOCALE_WORD_DAILY_REWRDS{"Daily\nRewards"};
    static constexpr SharedText _LOCALE_WORD_GIFT{"Gift"};
    static constexpr SharedText _LOCALE_WORD_REWARD{"Reward"};
    static constexpr SharedText _LOCALE_WORD_BONUS_GIFT{"Bonus Gift"};
    static constexpr SharedText _LOCALE_WORD_INFO{"Info"};
    static constexpr SharedText _LOCALE_WORD_SONG{"Song"};
    static constexpr SharedText _LOCALE_WORD_SORT{"Sort"};
    static constexpr SharedText _LOCALE_WORD_FIND{"Find"};
    static constexpr SharedText _LOCALE_WORD_SORT_BY{"Sort By"};
    static constexpr SharedText _LOCALE_WORD_ALBUM{"Album"};
    static constexpr SharedText _LOCALE_WORD_ARTIST{"Artist"};
    static constexpr SharedText _LOCALE_WORD_SHOW_UNKNOWN_ARTIST{"Show unknown artist"};
    static constexpr SharedText _LOCALE_WORD_LAST_PLAY{"Last Play"};
    static constexpr SharedText _LOCALE_WORD_RANK{"Rank"};

    // Rewards and energy.
    static constexpr SharedText _LOCALE_MESSAGE_CHOOSE_REWARDS{"Choose 3 Rewards"};
    static std::string _LOCALE_MESSAGE_RETENTION();
    static constexpr SharedText _LOCALE_TITLE_ON_MORE_TREASURES{"Choose Another Treasure!"};
    static constexpr SharedText _LOCALE_MESSAGE_ON_MORE_TREASURES{"More treasures are waiting for you!"};
    static constexpr SharedText _LOCALE_WORD_ENERGY{"Energy"};
    static constexpr SharedText _LOCALE_MESSAGE_NOT_ENOUGH_ENERGY{"Remaining energy is not enough."};
    static constexpr SharedText _LOCALE_WORD_TODAY{"Today"};
    // The months are separate members and not an array, so code that holds a month number must map
    // it to a member itself.
    static constexpr SharedText _LOCALE_MONTH_JAN{"Jan"};
    static constexpr SharedText _LOCALE_MONTH_FEB{"Feb"};
    static constexpr SharedText _LOCALE_MONTH_MAR{"Mar"};
    static constexpr SharedText _LOCALE_MONTH_APR{"Apr"};
    static constexpr SharedText _LOCALE_MONTH_MAY{"May"};
    static constexpr SharedText _LOCALE_MONTH_JUN{"Jun"};
    static constexpr SharedText _LOCALE_MONTH_JUL{"Jul"};
    static constexpr SharedText _LOCALE_MONTH_AUG{"Aug"};
    static constexpr SharedText _LOCALE_MONTH_SEP{"Sep"};
    static constexpr SharedText _LOCALE_MONTH_OCT{"Oct"};
    static constexpr SharedText _LOCALE_MONTH_NOV{"Nov"};
    static constexpr SharedText _LOCALE_MONTH_DEC{"Dec"};
    static constexpr SharedText _LOCALE_MESSAGE_KEEP_TAPPING{"Keep Tapping!"};
    static constexpr SharedText _LOCALE_MESSAGE_WRITE_A_TWEET{"Write A Tweet About This Game!"};

    // Songs, and starting a play.
    static constexpr SharedText _LOCALE_TITLE_NO_AUDIO_CENTER{"No Audio Center"};
    static constexpr SharedText _LOCALE_MESSAGE_NO_AUDIO_CENTER{
        "You can still play with the several songs embeded in this game."};
    static constexpr SharedText _LOCALE_TITLE_NO_SONGS{"Where Are Your Songs?"};
    // This and the four functions after it join whole paragraphs. Each paragraph is a key of its
    // own, so rewording one keeps the translations of the others.
    static std::string _LOCALE_MESSAGE_NO_SONGS();
    static std::string _LOCALE_MESSAGE_REMOVE_NOTES();
    // The limit of 250 notes is written into the first paragraph, so a new limit means a new key
    // and new translations.
    static std::string _LOCALE_MESSAGE_NOT_ENOUGH_NOTES();
    static std::string _LOCALE_MESSAGE_DRM_PROTECTED();
    static std::string _LOCALE_SELECT_A_SONG();
    // Holds only while the tutorial stands at the top of the song list.
    static constexpr SharedText _LOCALE_COMPLETE_TUTORIAL_FIRST{
        "Complete the tutorial (on the top of the list) before playing your own song!"};
    static constexpr SharedText _LOCALE_MESSAGE_CONTINUE_ONCE{
        "Beware: Outside the tutorial, you can only continue once!"};
    // A to D form one explanation in reading order: A names the problem, B heads the remedies, and
    // C and D are the remedies.
    static constexpr SharedText _LOCALE_TITLE_DUPLICATE_SONG_INFO_A{
        "Selected song has the same info with another song"};
    static constexpr SharedText _LOCALE_TITLE_DUPLICATE_SONG_INFO_B{"Solutions"};
    static constexpr SharedText _LOCALE_TITLE_DUPLICATE_SONG_INFO_C{"Adding album title and artist to the song info."};
    // "Above step" points back to C, so this text makes sense only when shown beneath it.
    static constexpr SharedText _LOCALE_TITLE_DUPLICATE_SONG_INFO_D{
        "If above step not fixing this, ensure song info (name, album title and artist) are all in English."};
};

} // namespace cadenzo
