/*
 * Supplies the building blocks that dialogs share: styled buttons, panels, placement helpers,
 * sharing and feedback actions, and looping effects. The functions keep no state of their own;
 * whatever they build is returned, added to the given frame or shown. The effect helpers stack up,
 * with the backdrop relying on the pulse and the pulse on the general effect, which ties
 * everything to the frame's juggler.
 */
#include "cadenzo/desk/responseBoxes/DialogParts.h"

#include "cadenzo/data/Constants.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "vantor/display/social/FeedbackBox.h"
#include "vantor/display/social/SocialManager.h"

namespace cadenzo {

Ref<Button> createCaption(DisplayObject* icon, const UiText& text, const char* format) {
    return GUIUtil::setButtonDetail(
        GUIUtil::createGUIButton(icon, text, {DefaultTheme::TRANSPARENT_SKIN, format}, {}, false));
}

Ref<Button> createIconButton(DisplayObject* icon, const TriggerFunc& action) {
    return GUIUtil::setButtonDetail(GUIUtil::createGUIButton(icon, {}, DefaultTheme::TRANSPARENT_SKIN, action),
                                    HorizontalAlign::Center);
}

Ref<Button> createMenuRow(DisplayObject* icon, const UiText& label, double indent, const TriggerFunc& action) {
    auto button = GUIUtil::createGUIButton(icon, label, DefaultTheme::INVERT_SKIN, action);
    GUIUtil::setButtonDetail(button, HorizontalAlign::Left, VerticalAlign::Middle, 10);
    button->setPaddingLeft(indent);
    return button;
}

Ref<Quad> createFadingPanel(const std::array<double, 4>& cornerAlphas) {
    auto panel = GUIUtil::createQuad(0xFFFFFF);
    // The alphas are applied by position, so vertex 0 takes the first entry and vertex 3 the last.
    for (int corner = 0; const double alpha : cornerAlphas) {
        panel->setVertexAlpha(corner++, alpha);
    }
    return panel;
}

void addFitted(DefaultTemplate* frame, DisplayObject* picture, const AreaNames& names) {
    frame->addChild(frame->designer()->fit(names, picture, NaN, NaN, false));
}

void addCentredText(DefaultTemplate* frame, TextRenderer* text, const AreaNames& names) {
    // The width comes first, because the alignment below places the text at the size it has by
    // then.
    text->setWidth(frame->designer()->getSize(names).width);
    frame->addChildWithAlign(text, names, Border::MIDDLE_LEFT);
}

Ref<ResponseData> startResponse(const UiText& label, const TriggerFunc& action) {
    return make<ResponseData>(
        nullptr, label, StyleTokens{ResponseData::RIGHT_RESPONSE_STYLE, MainSoundManager::SFX_Start_Song}, action);
}

void showFeedback() {
    make<FeedbackBox>(nullptr, nullptr, UiText(), Constants::SCRIPT_FEEDBACK_FORM(), Constants::FEEDBACK_FORM_URL())
        ->show();
}

void shareGame(const std::string& network, const std::function<void()>& onSucceeded) {
    const SocialManager* social = SocialManager::CURRENT_MANAGER();
    // Every name other than FACEBOOK ends up at Twitter.
    const auto handler = network == ShareBox::FACEBOOK
                             ? social->getShareFacebookHandler(SocialManager::SHARING_MAIN_SCREEN)
                             : social->getShareTwitterHandler(SocialManager::SHARING_MAIN_SCREEN);
    // Either the handler or the box it returns may be missing. The callback needs a box to hang
    // on, so without one it is dropped and never called.
    const Ref<ShareBox> share = handler ? handler() : nullptr;
    if (share && onSucceeded) {
        share->setOnShareSucceededFunc(onSucceeded);
    }
}

Ref<QueuePropertyJuggler> startPulse(DefaultTemplate* frame, DisplayObject* target, double duration, double peakAlpha,
                                     const char* transition) {
    // Two steps make one cycle: up to the peak, then down to 0. With a duration of 0.5 a full
    // pulse takes 1.
    return startEffect(frame, target, duration, {{{"alpha", peakAlpha}}, {{"alpha", 0.0}}}, transition);
}

Ref<Quad> addPulsingBackdrop(DefaultTemplate* frame, DisplayObject* child, const Rectangle& area, double duration,
                             double peakAlpha) {
    // It starts at alpha 0, where each pulse also ends, so the first cycle looks like the rest.
    auto backdrop = GUIUtil::createQuad(0xFFFFFF, 0);
    fillArea(backdrop, area);
    // Taking over the child's index pushes the child one place up: a child at 3 moves to 4, in
    // front of the panel. The child must already be in the frame.
    frame->addChildAt(backdrop, frame->getChildIndex(child));
    startPulse(frame, backdrop, duration, peakAlpha);
    return backdrop;
}

Ref<QueuePropertyJuggler> startEffect(DefaultTemplate* frame, DisplayObject* target, double duration, EffectSteps steps,
                                      const char* transition) {
    auto effect = make<QueuePropertyJuggler>(nullptr, duration, std::move(steps), transition);
    // Switched off before the target is set, so that the effect is driven by the frame's juggler
    // alone.
    effect->autoAddToJuggler = false;
    effect->setTarget(target);
    frame->juggler()->add(effect);
    return effect;
}

} // namespace cadenzo
