/*
 * Places the current player's level, coins and gift button side by side. PlayerProxy makes the
 * controls, and this view fits them into areas two rows high. The areas must be built before
 * addLevel() and addGift(), which look them up by name. The ring and the buttons are kept for
 * callers, while the texts are only added as children.
 */
#include "cadenzo/desk/components/GeneralView.h"

#include "cadenzo/data/proxy/PlayerProxy.h"
#include "vantor/display/animation/juggler/QueuePropertyJuggler.h"
#include "vantor/display/components/RingBar.h"

namespace cadenzo {

namespace {

void tilt(DisplayObject* text, Point position, double rotation) {
    text->setPosition(position.x, position.y);
    text->setRotation(rotation);
    text->setSkewY(0.1);
}

} // namespace

GeneralView::GeneralView(double height, double rowHeight, double margin) : BaseView(height, margin) {
    const LayoutCell space{LayoutCell::SPACE};
    // Two rows alike: the level text stands in the first, and the counters span both.
    const auto row = [&](const std::string& suffix) {
        return LayoutRow{rowHeight,
                         {{LayoutCell::SPACE, 4},
                          space,
                          {"level" + suffix, 2 * rowHeight},
                          space,
                          {"coin" + suffix, 100},
                          {LayoutCell::SPACE, 20},
                          {"gift" + suffix, 50},
                          space}};
    };
    // The lower row's names end in "Foot"; passing both names to fill() spreads a control over the
    // two rows.
    _designer->buildStructure({row(""), row("Foot")});
    addLevel(rowHeight);
    _btnCoin = PlayerProxy::CURRENT_PROXY()->createTxtCoin();
    fill(_btnCoin, {"coin", "coinFoot"});
    PlayerProxy::CURRENT_PROXY()->registerCoin(_btnCoin);
    addGift();
}

void GeneralView::addLevel(double rowHeight) {
    PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    const double ringSize = 2 * rowHeight;
    // With rows of 30 the ring is 60 wide and its centre lies at 34, just below the line between
    // the rows.
    const Point centre{_designer->getPoint({"level"}, Border::MIDDLE_CENTER).x, rowHeight + 4};

    _expBar = player->createExpBar(ringSize);
    addChild(_expBar);
    _expBar->validate();
    const Point ringCentre = _expBar->bounds().center();
    // Moved by the difference between the centres, since the ring's bounds need not begin at its
    // position.
    _expBar->setPosition(_expBar->x() + centre.x - ringCentre.x, _expBar->y() + centre.y - ringCentre.y);

    const auto level = player->createTxtLevel(2 * ringSize, FONT_NORMAL_GREEN);
    tilt(level, centre + Point{4, -12}, 0.3);
    addChild(level);

    const auto percentage = player->createTxtExp(FONT_DESCRIPTIVE_GREEN);
    percentage->setWidth(ringSize);
    // The pivot can be centred only once the size is known; the text then turns about its middle.
    percentage->validate();
    percentage->alignPivot();
    tilt(percentage, centre + Point{0, 3}, 0.2);
    addChild(percentage);
}

void GeneralView::addGift() {
    PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    _btnGift = player->createTxtGift();
    _btnGift->setPadding(2);
    _btnGift->setGap(0.5);
    // The icon is placed by its middle, about which it swings.
    DisplayObject* icon = _btnGift->defaultIcon();
    icon->alignPivot();
    _btnGift->setIconPosition(RelativePosition::Manual);
    _btnGift->setIconOffsetX(23);
    _btnGift->setIconOffsetY(19);
    _btnGift->setLabelOffsetX(1);
    _btnGift->setLabelOffsetY(23);
    fill(_btnGift, {"gift", "giftFoot"});

    const auto swing = make<QueuePropertyJuggler>(nullptr, 0.12, QueuePropertyJuggler::PROPERTIES_SWING);
    // Cleared before the target is set, because the player's add() takes the effect in below.
    swing->autoAddToJuggler = false;
    swing->setTarget(icon);
    // Captures the proxy and not this view, and asks hasGift() anew at each check.
    swing->isValidFunc = [player](EffectJuggler*) { return player->hasGift(); };
    player->add(swing);
}

} // namespace cadenzo
