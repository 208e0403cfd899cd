#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace cadenzo {

class CoreScript;
class StatProxy;

/// The result of a play: statistics, score and rank, with buttons to share them. Its one response leaves the play.
class CompletionResponseBox : public BaseResponseBox {
public:
    CompletionResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, CoreScript* script, bool isWin = true);

    void templateInitializeHandler() override;
    void dispose() override;

protected:
    void rightButtonTriggerHandler() override;

private:
    void buildAreas();
    void addAccuracy();
    void addFacts();
    void addFact(const std::string& area, const char* picture, const std::string& caption, TextRenderer* value);
    void addSharing();
    void addRankStamp();
    void addShowAnimation();
    Texture* rankTexture() const;

    Weak<CoreScript> _script;
    Ref<StatProxy> _statProxy;
    /// They belong to the promotion manager, and serve every result dialog.
    std::vector<Ref<DisplayObject>> _promoteArr;
};

} // namespace cadenzo
