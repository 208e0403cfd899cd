#pragma once

#include "platform/ui/List.h"
#include "vantor/display/responseBoxes/InputBox.h"

namespace vantor {

/// A line of a score table. A heading has no rank. `LocalGameCenterManager::defaultLeaderboardItemRendererFactory`
/// draws it.
class ScoreRow : public virtual Object {
public:
    ScoreRow(int rank, std::string name, std::string score)
        : rank(rank), name(std::move(name)), score(std::move(score)) {}

    int rank;
    std::string name;
    std::string score;
};

/// Asks for the player's name under a table of scores.
class ScoreSubmissionBox : public InputBox {
public:
    /// `scoreData` holds `ScoreRow`s.
    ScoreSubmissionBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                       ListCollection* scoreData, const UiText& defaultMessage = {},
                       const UiText& confirmButtonLabel = {}, const UiText& cancelButtonLabel = {});

    List* list() const { return _list; }
    /// What the field holds now, confirmed or not.
    const std::string& submitName() const { return textInput()->text(); }

    void templateInitializeHandler() override;

private:
    Ref<List> _list = make<List>();
};

} // namespace vantor
