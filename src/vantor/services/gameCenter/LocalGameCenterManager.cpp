/*
 * Runs achievements and leaderboards on the device, with dialogs in place of an online service.
 * Achievements and boards are registered first; progress and scores are read from and written to
 * records that outlast the dialogs. An achievement lives both as a row in a shared list and as a
 * stored pair of step counts, and a submission updates the two together. A score is entered only
 * after the player confirms a name, and each board carries its heading as row 0, which ranking,
 * sorting and trimming all rely on.
 */
#include "vantor/services/gameCenter/LocalGameCenterManager.h"

#include "platform/display/Engine.h"
#include "vantor/data/lists/AchievementListItemData.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"
#include "vantor/display/responseBoxes/ContentBox.h"
#include "vantor/display/responseBoxes/LeaderboardListBox.h"
#include "vantor/display/responseBoxes/ScoreSubmissionBox.h"
#include "vantor/display/theme/DefaultTheme.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr double BOARD_TOP_PADDING = 50;

/// The stored form of an achievement's progress.
Value achievementProgress(int32_t addSteps, int32_t maxSteps) {
    return Value::Map{{"addSteps", addSteps}, {"maxSteps", maxSteps}};
}

/// Numbers the rows after the heading.
Ref<ListCollection> addRanking(const Value::Array& board) {
    const auto rows = make<ListCollection>();
    for (const Value& row : board) {
        // The length before adding is the rank: the heading gets 0, the first score 1. The rank is
        // never taken from the stored row.
        rows->addItem(make<ScoreRow>(rows->length(), row["name"].toText(), row["score"].toText()));
    }
    return rows;
}

Ref<ItemRenderer> defaultAchievementItemRendererFactory() {
    const auto renderer = make<AchievementListItemRenderer>();
    renderer->styleNameList().add(DefaultTheme::SEPERATED_LINE_ITEM_RENDERER);
    renderer->setHorizontalAlign(HorizontalAlign::Left);
    renderer->iconLoaderFactory = [] { return make<ImageLoader>(); };
    return renderer;
}

/// Shows a dialog, and hands it to `onConfirmed` if its right button closes it.
template <class Box, class Handler>
void ask(const Ref<Box>& dialog, Handler onConfirmed) {
    // The dialog holds this callback, so it captures a plain pointer; a `Ref` would make the
    // dialog keep itself alive.
    dialog->onCloseFunc = [box = dialog.get(), onConfirmed] {
        if (box->isRightButtonTriggered()) {
            onConfirmed(*box);
        }
    };
    dialog->show();
}

} // namespace

LocalGameCenterManager::LocalGameCenterManager() {
    // The list and the data stay connected, so achievements added after construction need no
    // further call here.
    _achievementList->setDataProvider(_achievementData);
    _achievementList->setItemRendererFactory(defaultAchievementItemRendererFactory);
}

Ref<ItemRenderer> LocalGameCenterManager::defaultLeaderboardItemRendererFactory() {
    auto renderer = make<DefaultListItemRenderer>();
    renderer->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    renderer->labelFunction = defaultLeaderboardLabelFunction;
    renderer->accessoryLabelFunction = [](Object* item) { return dynamic_cast<const ScoreRow&>(*item).score; };
    return renderer;
}

// Rank 0 marks the heading, which is shown without a number. A row of rank 2 named "Ann" reads "2.
// Ann".
std::string LocalGameCenterManager::defaultLeaderboardLabelFunction(Object* item) {
    const auto& row = dynamic_cast<const ScoreRow&>(*item);
    return row.rank == 0 ? row.name : fmt::format("{}. {}", row.rank, row.name);
}

void LocalGameCenterManager::addAchievement(const std::string& achievementID, Texture* texture,
                                            const std::string& label, const std::string& description) {
    // An achievement with nothing stored starts at 0 of 1 steps.
    const Value progress = _achievementRecord.getProperty(achievementID, achievementProgress(0, 1));
    const auto row = make<AchievementListItemData>(achievementID, texture, label, description);
    // The steps are cut to the maximum, so that comes first.
    row->setMaxSteps(progress["maxSteps"].toInt());
    row->setAddSteps(progress["addSteps"].toInt());
    _achievementData->addItem(row);
}

// Adds steps to those already made and stores the result. An empty or unknown identifier and an
// unlocked achievement change nothing, yet still answer true.
bool LocalGameCenterManager::submitAchievement(const std::string& achievementID, int32_t addSteps, int32_t maxSteps) {
    AchievementListItemData* row = findAchievement(achievementID);
    if (achievementID.empty() || !row || row->isUnlocked()) {
        return true;
    }
    row->setMaxSteps(maxSteps);
    // Adding as `double` keeps a large sum from overflowing before it is cut. With 3 steps made, 4
    // added and a maximum of 5, the smaller of 7 and 5 is kept.
    row->setAddSteps(toInt32(std::min<double>(double(row->addSteps()) + addSteps, maxSteps)));
    _achievementData->updateItemAt(_achievementData->getItemIndex(row));
    // Stores what the row holds after its own limits were applied, not the raw arguments.
    _achievementRecord.setProperty(achievementID, achievementProgress(row->addSteps(), row->maxSteps()));
    return true;
}

bool LocalGameCenterManager::showAchievementsView() {
    const auto box = make<SimpleBox>(nullptr, nullptr, GUIUtil::_LOCALE_TITLE_ACHIEVEMENT(), _achievementList);
    // Disposing of the dialog would dispose of the list, which the next view shows again.
    box->disposeOnRemoved = false;
    box->show();
    return true;
}

// Boards appear in the chooser in the order of these calls.
void LocalGameCenterManager::addLeaderboard(const std::string& name, const std::string& leaderboardID,
                                            bool isDescending, uint32_t numRecords) {
    _leaderboardData.push_back({name, leaderboardID, isDescending, numRecords});
}

// Shows the board as it stands and returns at once; true does not mean that a score was entered.
// The handler copies the identifier and the score because it runs after this call has ended.
bool LocalGameCenterManager::submitScore(const std::string& leaderboardID, int32_t score) {
    if (!leaderboardID.empty()) {
        ask(make<ScoreSubmissionBox>(nullptr, nullptr, GUIUtil::_LOCALE_TITLE_SUBMIT_SCORE(),
                                     addRanking(readBoard(leaderboardID))),
            [=, this](ScoreSubmissionBox& box) { enterScore(leaderboardID, box.submitName(), score); });
    }
    return true;
}

// The identifier is ignored: the player picks a board from the registered ones.
bool LocalGameCenterManager::showLeaderboardView(const std::string&) {
    const auto boards = make<ListCollection>();
    for (const Leaderboard& board : _leaderboardData) {
        boards->addItem(make<ListItem>(board.name, nullptr, board.id));
    }
    ask(make<LeaderboardListBox>(nullptr, nullptr, GUIUtil::_LOCALE_TITLE_LEADERBOARD(), boards),
        [this](LeaderboardListBox& box) {
            // Nothing was selected when this is null, so confirming then opens no board.
            if (const Value id = box.selectedLeaderboardID(); !id.isNull()) {
                showMinorLeaderboard(readBoard(id.toText()));
            }
        });
    return true;
}

// Returns the first match, so identifiers should be unique. Every item must be an
// `AchievementListItemData`, as the cast is used without a null check.
AchievementListItemData* LocalGameCenterManager::findAchievement(const std::string& achievementID) const {
    for (const auto& item : _achievementData->items()) {
        if (auto* row = as<AchievementListItemData>(item); row->achievementID() == achievementID) {
            return row;
        }
    }
    return nullptr;
}

// The result has at least the heading, whether nothing or an empty array is stored. `enterScore`
// depends on that when it skips the first row.
Value::Array LocalGameCenterManager::readBoard(const std::string& leaderboardID) {
    const Value::Array emptyBoard = {
        Value::Map{{"rank", ""}, {"name", GUIUtil::_LOCALE_LABEL_NAME()}, {"score", GUIUtil::_LOCALE_LABEL_SCORE()}}};
    const Value stored = _leaderboardRecord.getProperty(leaderboardID, emptyBoard);
    return stored.array().empty() ? emptyBoard : stored.array();
}

void LocalGameCenterManager::enterScore(const std::string& leaderboardID, const std::string& name, int32_t score) {
    const auto registered = std::ranges::find(_leaderboardData, leaderboardID, &Leaderboard::id);
    // A board that was never registered still accepts scores, under the rules of a default
    // `Leaderboard`.
    const Leaderboard rules = registered == _leaderboardData.end() ? Leaderboard() : *registered;

    Value::Array board = readBoard(leaderboardID);
    board.emplace_back(Value::Map{{"name", name}, {"score", score}});
    // Starts after the heading so that it stays on top. The new row was appended last and the sort
    // is stable, so among equal scores the older entry ranks higher.
    std::stable_sort(board.begin() + 1, board.end(), [&](const Value& first, const Value& second) {
        return rules.isDescending ? first["score"].toInt() > second["score"].toInt()
                                  : first["score"].toInt() < second["score"].toInt();
    });
    // The extra one is the heading, and the minimum keeps a short board from being padded with
    // empty rows. With `numRecords` 3 in descending order, adding 70 to 90, 70 and 50 leaves 90,
    // 70 and 70.
    board.resize(std::min(board.size(), size_t{rules.numRecords} + 1));
    _leaderboardRecord.setProperty(leaderboardID, board);
}

void LocalGameCenterManager::showMinorLeaderboard(const Value::Array& data) {
    // Made anew for each view, so this dialog, unlike the one for achievements, may dispose of its
    // list.
    const auto list = make<List>();
    list->setHeight(mainStage()->stageHeight());
    list->setPaddingTop(BOARD_TOP_PADDING);
    list->setDataProvider(addRanking(data));
    list->setItemRendererFactory(defaultLeaderboardItemRendererFactory);
    make<SimpleBox>(nullptr, nullptr, GUIUtil::_LOCALE_TITLE_LEADERBOARD(), list)->show();
}

} // namespace vantor
