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
    _designer->buildStructure({{NaN,
                                {{LayoutCell::SPACE, 4},
                                 space,
                                 {"level", 2 * rowHeight},
                                 space,
                                 {"coin", 100},
                                 {LayoutCell::SPACE, 20},
                                 {"gift", 50},
                                 space}}});
    addLevel(2 * rowHeight);
    _btnCoin = PlayerProxy::CURRENT_PROXY()->createTxtCoin();
    fill(_btnCoin, {"coin"});
    PlayerProxy::CURRENT_PROXY()->registerCoin(_btnCoin);
    addGift();
}

void GeneralView::addLevel(double ringSize) {
    PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    const Point centre = _designer->getPoint({"level"}, Border::MIDDLE_CENTER) + Point{0, 4};

    _expBar = player->createExpBar(ringSize);
    addChild(_expBar);
    _expBar->validate();
    const Point ringCentre = _expBar->bounds().center();
    _expBar->setPosition(_expBar->x() + centre.x - ringCentre.x, _expBar->y() + centre.y - ringCentre.y);

    const auto level = player->createTxtLevel(2 * ringSize, FONT_NORMAL_GREEN);
    tilt(level, centre + Point{4, -12}, 0.3);
    addChild(level);

    const auto percentage = player->createTxtExp(FONT_DESCRIPTIVE_GREEN);
    percentage->setWidth(ringSize);
    percentage->validate();
    percentage->alignPivot();
    tilt(percentage, centre + Point{0, 6}, 0.2);
    addChild(percentage);
}

void GeneralView::addGift() {
    PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    _btnGift = player->createTxtGift();
    _btnGift->setPadding(2);
    _btnGift->setGap(0.5);
    _btnGift->setIconPosition(RelativePosition::Top);
    fill(_btnGift, {"gift"});

    // The icon swings about its middle, inside a holder that the button can lay out undisturbed.
    DisplayObject* icon = _btnGift->defaultIcon();
    const auto holder = make<LayoutGroup>();
    holder->setSize(icon->width(), icon->height());
    _btnGift->setDefaultIcon(holder);
    icon->alignPivot();
    icon->setPosition(holder->width() / 2, holder->height() / 2);
    holder->addChild(icon);

    const auto swing = make<QueuePropertyJuggler>(nullptr, 0.12, QueuePropertyJuggler::PROPERTIES_SWING);
    swing->autoAddToJuggler = false;
    swing->setTarget(icon);
    swing->isValidFunc = [player](EffectJuggler*) { return player->hasGift(); };
    player->add(swing);
}

} // namespace cadenzo
