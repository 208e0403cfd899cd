#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace cadenzo {

/// Offers a gift for a tweet about the game.
class SharingRewardResponseBox : public BaseResponseBox {
public:
    /// Whether the gift has been earned in this run.
    static inline bool HasShareOnce = false;

    explicit SharingRewardResponseBox(DefaultTemplate* prototype = nullptr);

    /// Grants the gift and closes; later calls do nothing.
    void recieveReward();

    void templateInitializeHandler() override;

protected:
    /// Starts the share, and stays open until it has succeeded.
    void rightButtonTriggerHandler() override;

private:
    bool _hasRecieveReward = false;
};

} // namespace cadenzo
