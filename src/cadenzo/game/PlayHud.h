#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/Image.h"
#include "platform/tween/Animation.h"
#include "platform/ui/TextRenderer.h"
#include "vantor/display/components/HorizontalBar.h"

namespace vantor {
class GUIDesigner;
class InterfacePlane;
class IProperty;
class NumericProperty;
} // namespace vantor

namespace cadenzo {

class CoreScript;
class GameStat;

/// What the player reads over the lanes: title, score, combo, progress and the count-down of a freeze. All of it is
/// bound to the play's numbers, and follows them without being told.
class PlayHud : public Object {
public:
    /// The areas that the plane's designer has to have.
    static Ref<GUIDesigner> createDesigner();

    /// `background` breathes with the combo. A `targetCombo` of NaN is none.
    PlayHud(CoreScript* script, InterfacePlane* plane, Sprite* background, NumericProperty* failSeconds,
            double targetCombo);

    /// Once the song's notes have been counted.
    void placeCheckPoint();
    /// The count-down and the red glow take the combo's place.
    void showFreeze(bool isFrozen);
    HorizontalBar* barFailSec() const { return _barFailSec; }

private:
    Ref<TextRenderer> createText(const std::string& text, const char* style, std::uint32_t color) const;
    /// A big number that keeps standing on the middle of its container, which is placed in the combo's area.
    Ref<TextRenderer> addBigNumber(std::uint32_t color, double alpha) const;
    void addRedAlert();
    void addTitle(const CoreScript& script);
    void addScore(CoreScript* script);
    void addBestCombo();
    void addCombo(Sprite* background);
    void addCountDown(NumericProperty* failSeconds);
    void addProgress(const CoreScript& script);
    /// After each new text of the combo, and of the best combo.
    void onComboRefresh(IProperty* property, DisplayObject* renderer);
    void onBestComboRefresh(IProperty* property, DisplayObject* renderer);
    /// The best combo and the target, as "12 / 50".
    std::string proBestComboToString() const;

    Weak<InterfacePlane> _plane;
    Ref<GameStat> _stat;
    std::uint32_t _frontColor;
    /// NaN for none.
    double _targetCombo;

    Ref<Image> _imgRedAlert;
    Ref<Image> _imgBestCombo;
    Ref<TextRenderer> _txtBestCombo;
    Ref<TextRenderer> _txtCombo;
    Ref<TextRenderer> _txtFailSec;
    Ref<HorizontalBar> _barFailSec;
    Ref<HorizontalBar> _barProgress;
    Ref<Image> _imgCheckPoint;
    Ref<Animation> _comboBump;
    Ref<Animation> _bestComboSlide;
};

} // namespace cadenzo
