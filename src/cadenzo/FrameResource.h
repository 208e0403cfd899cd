/*
 * Gives the game one table of pictures with a typed field for each, in place of atlas names spread
 * through the code. The first call to instance() creates the table, and the field initialisers
 * then run from top to bottom, each passing its atlas name to find, which asks the manager. After
 * that a picture is a plain field read with no search. The manager therefore has to be in place
 * before the first call, and the table does not follow later changes to it. The ring sheet's
 * anchor names are constants that need neither.
 */
#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/TextureAtlas.h"

namespace cadenzo {

/// The named pictures of the atlas, each looked up once. A picture that the atlas lacks is null.
class FrameResource {
public:
    using Picture = const Ref<Texture>;

    /// Where the pictures come from; to be set before the table is first used.
    static inline Ref<AssetManager> manager;

    // The table is created once and lives until the program ends, and C++ lets only one thread
    // build it while others wait. If the manager is missing, the first field's lookup throws and
    // the table stays unbuilt, so a call made after the manager is set starts again from the first
    // field.
    static const FrameResource& instance();

    // The game modes.
    Picture simple_texture_beats_b1 = find("simple.psd/beats/b1");
    // Field names follow the atlas names by one rule: sheet, then _texture_, then group and
    // picture joined by an underscore. So simple_texture_beats_b2 stands for simple.psd/beats/b2.
    // The compiler does not check the string, and a misspelt one shows up only as a null field
    // when the program runs.
    Picture simple_texture_beats_b2 = find("simple.psd/beats/b2");
    Picture simple_texture_beats_b3 = find("simple.psd/beats/b3");
    Picture simple_texture_beats_unlimited = find("simple.psd/beats/unlimited");
    Picture simple_texture_beats_long = find("simple.psd/beats/long");
    Picture simple_texture_beats_wrong = find("simple.psd/beats/wrong");
    Picture simple_texture_prolong_long = find("simple.psd/prolong/long");
    Picture simple_texture_prolong_unlimited = find("simple.psd/prolong/unlimited");
    Picture simple_texture_misc_end = find("simple.psd/misc/end");
    Picture simple_texture_tracks_normal = find("simple.psd/tracks/normal");
    Picture simple_texture_tracks_grow = find("simple.psd/tracks/grow");
    Picture simple_texture_tracks_mistake = find("simple.psd/tracks/mistake");

    // The same twelve group and picture names as in the simple sheet, so the two sets match field
    // for field. The guitar and invader sets below match them as well; a picture added to one of
    // the four has to be added to the others if that match is to last.
    Picture simpleNight_texture_beats_b1 = find("simpleNight.psd/beats/b1");
    Picture simpleNight_texture_beats_b2 = find("simpleNight.psd/beats/b2");
    Picture simpleNight_texture_beats_b3 = find("simpleNight.psd/beats/b3");
    Picture simpleNight_texture_beats_unlimited = find("simpleNight.psd/beats/unlimited");
    Picture simpleNight_texture_beats_long = find("simpleNight.psd/beats/long");
    Picture simpleNight_texture_beats_wrong = find("simpleNight.psd/beats/wrong");
    Picture simpleNight_texture_prolong_long = find("simpleNight.psd/prolong/long");
    Picture simpleNight_texture_prolong_unlimited = find("simpleNight.psd/prolong/unlimited");
    Picture simpleNight_texture_misc_end = find("simpleNight.psd/misc/end");
    Picture simpleNight_texture_tracks_normal = find("simpleNight.psd/tracks/normal");
    Picture simpleNight_texture_tracks_grow = find("simpleNight.psd/tracks/grow");
    Picture simpleNight_texture_tracks_mistake = find("simpleNight.psd/tracks/mistake");

    Picture guitar_texture_beats_b1 = find("guitar.psd/beats/b1");
    Picture guitar_texture_beats_b2 = find("guitar.psd/beats/b2");
    Picture guitar_texture_beats_b3 = find("guitar.psd/beats/b3");
    Picture guitar_texture_beats_unlimited = find("guitar.psd/beats/unlimited");
    Picture guitar_texture_beats_long = find("guitar.psd/beats/long");
    Picture guitar_texture_beats_wrong = find("guitar.psd/beats/wrong");
    Picture guitar_texture_prolong_long = find("guitar.psd/prolong/long");
    Picture guitar_texture_prolong_unlimited = find("guitar.psd/prolong/unlimited");
    Picture guitar_texture_misc_end = find("guitar.psd/misc/end");
    Picture guitar_texture_tracks_normal = find("guitar.psd/tracks/normal");
    Picture guitar_texture_tracks_grow = find("guitar.psd/tracks/grow");
    Picture guitar_texture_tracks_mistake = find("guitar.psd/tracks/mistake");

    // The last of the four sets that share the twelve names. The notes and candy sheets that
    // follow differ in their long beats and have groups of their own, so code written for these
    // four can't be pointed at them by changing the sheet alone.
    Picture invader_texture_beats_b1 = find("invader.psd/beats/b1");
    Picture invader_texture_beats_b2 = find("invader.psd/beats/b2");
    Picture invader_texture_beats_b3 = find("invader.psd/beats/b3");
    Picture invader_texture_beats_unlimited = find("invader.psd/beats/unlimited");
    Picture invader_texture_beats_long = find("invader.psd/beats/long");
    Picture invader_texture_beats_wrong = find("invader.psd/beats/wrong");
    Picture invader_texture_prolong_long = find("invader.psd/prolong/long");
    Picture invader_texture_prolong_unlimited = find("invader.psd/prolong/unlimited");
    Picture invader_texture_misc_end = find("invader.psd/misc/end");
    Picture invader_texture_tracks_normal = find("invader.psd/tracks/normal");
    Picture invader_texture_tracks_grow = find("invader.psd/tracks/grow");
    Picture invader_texture_tracks_mistake = find("invader.psd/tracks/mistake");

    Picture notes_texture_beats_b1 = find("notes.psd/beats/b1");
    Picture notes_texture_beats_b2 = find("notes.psd/beats/b2");
    Picture notes_texture_beats_b3 = find("notes.psd/beats/b3");
    Picture notes_texture_beats_unlimited = find("notes.psd/beats/unlimited");
    // There is no field for a plain long in this sheet; long_0 and long_1 take its place. The
    // underscore before the number is part of the atlas name, unlike in candy's long0.
    Picture notes_texture_beats_long_0 = find("notes.psd/beats/long_0");
    Picture notes_texture_beats_long_1 = find("notes.psd/beats/long_1");
    Picture notes_texture_beats_wrong = find("notes.psd/beats/wrong");
    // The second number stays below the first and counts down: b3 has 2, 1 and 0, b2 has 1 and 0,
    // and b1 has only 0. That makes 3 + 2 + 1 = 6 pictures, and a combination such as b2_2 has no
    // field.
    Picture notes_texture_remain_b3_2 = find("notes.psd/remain/b3_2");
    Picture notes_texture_remain_b3_1 = find("notes.psd/remain/b3_1");
    Picture notes_texture_remain_b3_0 = find("notes.psd/remain/b3_0");
    Picture notes_texture_remain_b2_1 = find("notes.psd/remain/b2_1");
    Picture notes_texture_remain_b2_0 = find("notes.psd/remain/b2_0");
    Picture notes_texture_remain_b1_0 = find("notes.psd/remain/b1_0");
    Picture notes_texture_prolong_long = find("notes.psd/prolong/long");
    Picture notes_texture_prolong_unlimited = find("notes.psd/prolong/unlimited");
    Picture notes_texture_misc_end = find("notes.psd/misc/end");
    Picture notes_texture_tracks_normal = find("notes.psd/tracks/normal");
    Picture notes_texture_tracks_grow = find("notes.psd/tracks/grow");
    Picture notes_texture_tracks_mistake = find("notes.psd/tracks/mistake");

    Picture candy_texture_beats_b1 = find("candy.psd/beats/b1");
    Picture candy_texture_beats_b2 = find("candy.psd/beats/b2");
    Picture candy_texture_beats_b3 = find("candy.psd/beats/b3");
    Picture candy_texture_beats_unlimited = find("candy.psd/beats/unlimited");
    Picture candy_texture_beats_long0 = find("candy.psd/beats/long0");
    Picture candy_texture_beats_long1 = find("candy.psd/beats/long1");
    Picture candy_texture_beats_long2 = find("candy.psd/beats/long2");
    Picture candy_texture_beats_long3 = find("candy.psd/beats/long3");
    Picture candy_texture_release_b1 = find("candy.psd/release/b1");
    // This sheet has its wrong picture in the release group, while the sheets above have it under
    // beats, so there is no candy_texture_beats_wrong.
    Picture candy_texture_release_wrong = find("candy.psd/release/wrong");
    Picture candy_texture_prolong_long = find("candy.psd/prolong/long");
    Picture candy_texture_prolong_unlimited = find("candy.psd/prolong/unlimited");
    Picture candy_texture_misc_end = find("candy.psd/misc/end");
    Picture candy_texture_tracks_normal = find("candy.psd/tracks/normal");
    Picture candy_texture_tracks_grow = find("candy.psd/tracks/grow");
    Picture candy_texture_tracks_mistake = find("candy.psd/tracks/mistake");

    // Six pictures, numbered from s1 to s6. Sheet and group have the same name, which is why
    // displaySkins appears twice in the field. The word after the number starts with a small
    // letter in s1default and with a capital in the other five.
    Picture displaySkins_texture_displaySkins_s1default = find("displaySkins.psd/displaySkins/s1default");
    Picture displaySkins_texture_displaySkins_s2Tech = find("displaySkins.psd/displaySkins/s2Tech");
    Picture displaySkins_texture_displaySkins_s3Note = find("displaySkins.psd/displaySkins/s3Note");
    Picture displaySkins_texture_displaySkins_s4Guitar = find("displaySkins.psd/displaySkins/s4Guitar");
    Picture displaySkins_texture_displaySkins_s5Sky = find("displaySkins.psd/displaySkins/s5Sky");
    Picture displaySkins_texture_displaySkins_s6Invader = find("displaySkins.psd/displaySkins/s6Invader");

    // The effects of a play.
    Picture hitRing_texture_hit_ani1 = find("hitRing.psd/hit/ani1");
    // Eleven pictures in number order, but only 3 and 4 are split by letters: 3 into A to F and 4
    // into A and B. Counting from 1 to 5 would miss these eight, so an animation has to name its
    // pictures one by one.
    Picture hitRing_texture_hit_ani2 = find("hitRing.psd/hit/ani2");
    Picture hitRing_texture_hit_ani3A = find("hitRing.psd/hit/ani3A");
    Picture hitRing_texture_hit_ani3B = find("hitRing.psd/hit/ani3B");
    Picture hitRing_texture_hit_ani3C = find("hitRing.psd/hit/ani3C");
    Picture hitRing_texture_hit_ani3D = find("hitRing.psd/hit/ani3D");
    Picture hitRing_texture_hit_ani3E = find("hitRing.psd/hit/ani3E");
    Picture hitRing_texture_hit_ani3F = find("hitRing.psd/hit/ani3F");
    Picture hitRing_texture_hit_ani4A = find("hitRing.psd/hit/ani4A");
    Picture hitRing_texture_hit_ani4B = find("hitRing.psd/hit/ani4B");
    Picture hitRing_texture_hit_ani5 = find("hitRing.psd/hit/ani5");

    Picture accuracy_texture_text_ok = find("accuracy.psd/text/ok");
    Picture accuracy_texture_text_nice = find("accuracy.psd/text/nice");
    Picture accuracy_texture_text_perfect = find("accuracy.psd/text/perfect");

    Picture effect_texture_fill_sky = find("effect.psd/fill/sky");
    // The name circle occurs twice in this sheet, once under fill and once under effect. The group
    // in the field name keeps the two apart.
    Picture effect_texture_fill_circle = find("effect.psd/fill/circle");
    Picture effect_texture_effect_diamond = find("effect.psd/effect/diamond");
    Picture effect_texture_effect_circle = find("effect.psd/effect/circle");
    Picture effect_texture_effect_rect = find("effect.psd/effect/rect");
    Picture effect_texture_effect_bin = find("effect.psd/effect/bin");

    Picture remind_texture_skin2D_b3 = find("remind.psd/skin2D/b3");
    Picture remind_texture_skin2D_b2 = find("remind.psd/skin2D/b2");
    Picture remind_texture_skin2D_b1 = find("remind.psd/skin2D/b1");
    Picture remind_texture_skin2D_unlimited = find("remind.psd/skin2D/unlimited");
    Picture remind_texture_skin2D_long = find("remind.psd/skin2D/long");

    // Results, the profile and missions.
    Picture rankStamp_texture_rank_sss = find("rankStamp.psd/rank/sss");
    // Eight ranks, sss, ss, s, a, b, c, d and f, with no e. The rankTexture set below has the same
    // eight, so a rank that is added here needs a partner there.
    Picture rankStamp_texture_rank_ss = find("rankStamp.psd/rank/ss");
    Picture rankStamp_texture_rank_s = find("rankStamp.psd/rank/s");
    Picture rankStamp_texture_rank_a = find("rankStamp.psd/rank/a");
    Picture rankStamp_texture_rank_b = find("rankStamp.psd/rank/b");
    Picture rankStamp_texture_rank_c = find("rankStamp.psd/rank/c");
    Picture rankStamp_texture_rank_d = find("rankStamp.psd/rank/d");
    Picture rankStamp_texture_rank_f = find("rankStamp.psd/rank/f");

    // Besides the eight ranks this sheet has two pictures, unsupport and unknown, that have no
    // field in the rankStamp set.
    Picture rankTexture_texture_rank_unsupport = find("rankTexture.psd/rank/unsupport");
    Picture rankTexture_texture_rank_unknown = find("rankTexture.psd/rank/unknown");
    Picture rankTexture_texture_rank_sss = find("rankTexture.psd/rank/sss");
    Picture rankTexture_texture_rank_ss = find("rankTexture.psd/rank/ss");
    Picture rankTexture_texture_rank_s = find("rankTexture.psd/rank/s");
    Picture rankTexture_texture_rank_a = find("rankTexture.psd/rank/a");
    Picture rankTexture_texture_rank_b = find("rankTexture.psd/rank/b");
    Picture rankTexture_texture_rank_c = find("rankTexture.psd/rank/c");
    Picture rankTexture_texture_rank_d = find("rankTexture.psd/rank/d");
    Picture rankTexture_texture_rank_f = find("rankTexture.psd/rank/f");

    Picture ring_texture_ring_sector = find("ring.psd/ring/sector");
    Picture ring_texture_ring_base = find("ring.psd/ring/base");
    Picture ring_texture_ring_shadow = find("ring.psd/ring/shadow");
    Picture ring_texture_ring_solid = find("ring.psd/ring/solid");

    Picture missionPic_texture_mission_song = find("missionPic.psd/mission/song");
    Picture missionPic_texture_mission_share = find("missionPic.psd/mission/share");
    Picture missionPic_texture_mission_movie = find("missionPic.psd/mission/movie");

    // The sheet's own name contains underscores, so a field name can't be taken apart at its first
    // underscore; _texture_ marks where the sheet name ends.
    Picture note_victory_large_texture_jump_A = find("note_victory_large.psd/jump/A");
    Picture note_victory_large_texture_jump_B = find("note_victory_large.psd/jump/B");
    Picture note_victory_large_texture_jump_C = find("note_victory_large.psd/jump/C");
    Picture note_victory_large_texture_jump_D = find("note_victory_large.psd/jump/D");
    Picture note_victory_large_texture_jump_E = find("note_victory_large.psd/jump/E");

    // Skins that no game mode wears.
    Picture piano_texture_prolong_long = find("piano.psd/prolong/long");
    // These pictures are looked up along with all the others when the table is built, whether or
    // not anything draws them. This sheet is the only one here with a press group, and its remain
    // pictures have the same six names as those of the notes sheet.
    Picture piano_texture_prolong_unlimited = find("piano.psd/prolong/unlimited");
    Picture piano_texture_press_long = find("piano.psd/press/long");
    Picture piano_texture_press_unlimited = find("piano.psd/press/unlimited");
    Picture piano_texture_remain_b3_2 = find("piano.psd/remain/b3_2");
    Picture piano_texture_remain_b3_1 = find("piano.psd/remain/b3_1");
    Picture piano_texture_remain_b3_0 = find("piano.psd/remain/b3_0");
    Picture piano_texture_remain_b2_1 = find("piano.psd/remain/b2_1");
    Picture piano_texture_remain_b2_0 = find("piano.psd/remain/b2_0");
    Picture piano_texture_remain_b1_0 = find("piano.psd/remain/b1_0");
    Picture piano_texture_beats_b3 = find("piano.psd/beats/b3");
    Picture piano_texture_beats_b2 = find("piano.psd/beats/b2");
    Picture piano_texture_beats_b1 = find("piano.psd/beats/b1");
    Picture piano_texture_beats_unlimited = find("piano.psd/beats/unlimited");
    Picture piano_texture_beats_long = find("piano.psd/beats/long");
    Picture piano_texture_misc_end = find("piano.psd/misc/end");
    Picture piano_texture_tracks_grow = find("piano.psd/tracks/grow");
    Picture piano_texture_tracks_mistake = find("piano.psd/tracks/mistake");
    Picture piano_texture_tracks_normal = find("piano.psd/tracks/normal");

    Picture popCorn_texture_prolong_long = find("popCorn.psd/prolong/long");
    Picture popCorn_texture_prolong_unlimited = find("popCorn.psd/prolong/unlimited");
    Picture popCorn_texture_beats_unlimited = find("popCorn.psd/beats/unlimited");
    Picture popCorn_texture_beats_long = find("popCorn.psd/beats/long");
    Picture popCorn_texture_beats_b1 = find("popCorn.psd/beats/b1");
    Picture popCorn_texture_beats_b2 = find("popCorn.psd/beats/b2");
    Picture popCorn_texture_beats_b3 = find("popCorn.psd/beats/b3");
    Picture popCorn_texture_misc_end = find("popCorn.psd/misc/end");
    // The dump picture is found in this set alone, and the set has no wrong picture.
    Picture popCorn_texture_misc_dump = find("popCorn.psd/misc/dump");
    Picture popCorn_texture_tracks_grow = find("popCorn.psd/tracks/grow");
    Picture popCorn_texture_tracks_mistake = find("popCorn.psd/tracks/mistake");
    Picture popCorn_texture_tracks_normal = find("popCorn.psd/tracks/normal");

    // The anchor points of the ring sheet.
    static constexpr const char* ring_anchor_test_a = "test-a";
    // The strings join the group and the point by a hyphen where the field has an underscore:
    // ring_anchor_test_b is test-b. Being constants, they can be used before the atlas is loaded.
    static constexpr const char* ring_anchor_test_b = "test-b";
    static constexpr const char* ring_anchor_test_c = "test-c";
    static constexpr const char* ring_anchor_test_d = "test-d";
    static constexpr const char* ring_anchor_test_e = "test-e";
    static constexpr const char* ring_anchor_test_f = "test-f";
    static constexpr const char* ring_anchor_test_g = "test-g";
    static constexpr const char* ring_anchor_test_h = "test-h";
    static constexpr const char* ring_anchor_break_E = "break-E";
    static constexpr const char* ring_anchor_break_D = "break-D";
    static constexpr const char* ring_anchor_break_C = "break-C";
    static constexpr const char* ring_anchor_break_B = "break-B";
    static constexpr const char* ring_anchor_break_A = "break-A";
    static constexpr const char* ring_anchor_ring_center = "ring-center";
    static constexpr const char* ring_anchor_ring_text = "ring-text";
    // Only the first underscore after the prefix turns into a hyphen, so the string is
    // ring-inner_radius and not ring-inner-radius. The next name has the spelling outter in both
    // the field and the string.
    static constexpr const char* ring_anchor_ring_inner_radius = "ring-inner_radius";
    static constexpr const char* ring_anchor_ring_outter_radius = "ring-outter_radius";

private:
    // Private, so that outside code can't start a second round of lookups by creating a table of
    // its own.
    FrameResource() = default;

    // Static, because the field initialisers call it while the object is still being built. It
    // hands on the manager's answer unchanged, null included, and throws if no manager is set.
    static Texture* find(const char* name);
};

} // namespace cadenzo
