#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/responseBoxes/BaseSettingResponseBox.h"

namespace platform {
class Sound;
}

namespace vantor {
class BaseSettingListItemData;
class SettingRecord;
} // namespace vantor

namespace cadenzo {

class LocaleResponseBox;

/// The settings: the two volumes and the language. There is one for the whole run. Making it on the very first start
/// also asks the player for a language.
class OptionResponseBox : public BaseSettingResponseBox {
public:
    /// Adds the game-controller row.
    static inline bool isWeb = false;

    /// Made at first use, if the world has not made it.
    static OptionResponseBox* CurrentBox();
    /// A colour-blind setting that no row offers.
    static SettingRecord& BLIND_MODE_RECORD();
    /// What the volume rows play while their slider moves.
    static Sound* SOUND_FEEDBACK();

    /// The volumes must have been applied. A second dialog throws.
    explicit OptionResponseBox(DefaultTemplate* prototype = nullptr, GUIDesigner* designer = nullptr);

    LocaleResponseBox* localeBox() const { return _localeBox; }

protected:
    Ref<ItemRenderer> defaultItemRendererFactory() override;

private:
    void addRows();
    void onLanguageChosen();

    Ref<LocaleResponseBox> _localeBox;
    Ref<BaseSettingListItemData> _localeItemData;
};

} // namespace cadenzo
