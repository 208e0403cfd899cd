#include "cadenzo/FrameResource.h"
#include "cadenzo/data/game/GameStat.h"
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "cadenzo/desk/responseBoxes/OptionResponseBox.h"
#include "cadenzo/desk/responseBoxes/PauseResponseBox.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "platform/net/UrlText.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "vantor/display/social/PromoteManager.h"

using namespace support;
using namespace cadenzo;

namespace {

TEST(ResultDialog, StampsTheRankTweetsTheScoreAndHandsThePromotionButtonsBack) {
    setDeploymentSetting("TWITTER_SITE_URL", "https://twitter.example/");
    startGame();
    const Ref<CoreScript> play = startPlay(chartedSong(), modeOf());
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
    advance(3);
    const DefaultTemplate* result = find<CompletionResponseBox>()->getTemplate();

    EXPECT_TRUE(showsText("Well Done!"));
    EXPECT_NE(as<Image>(result->getChildByName("rank"))->texture(), FrameResource::instance().rankStamp_texture_rank_f);
    tap(result->getChildByName("twitter"));
    ASSERT_EQ(openedPages().size(), 1U);
    EXPECT_EQ(ParsedUrl::parse(openedPages().front())->parameter("text"),
              fmt::format("Just got a score of {} in Cadenzo!", toInt32(play->statResult()->totalScore->value())));

    leaveResult();
    const Button* promotion = PromoteManager::CurrentManager()->buttons().front();
    EXPECT_EQ(promotion->parent(), nullptr);
    EXPECT_TRUE(promotion->hasEventListener(Event::TRIGGERED));
}

TEST(PauseDialog, StaysBeneathWhatItsRowsOpenAndExitLeavesWithoutAResult) {
    startGame();
    CoreScript* play = startPlay(chartedSong(), modeOf());
    play->pauseGame();
    make<PauseResponseBox>(play)->show();
    advanceFrames(2);

    tap("Settings");
    EXPECT_TRUE(shows<OptionResponseBox>());
    tap("Don't Save");
    tap("More Our Games");
    EXPECT_TRUE(showsText("Please ensure internet connection is on."));
    tap("Back");
    tap("Exit");
    advance(3);

    EXPECT_TRUE(shows<SongListScreen>());
    EXPECT_FALSE(shows<CompletionResponseBox>());
    EXPECT_EQ(PauseResponseBox::current, nullptr);
}

} // namespace
