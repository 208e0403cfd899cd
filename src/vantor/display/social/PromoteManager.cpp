/*
 * Advertises other games through a list of pages and a set of buttons that open it. The manager,
 * of which one can exist, first requests a JSON list and then one logo for each usable entry; a
 * game gets its row, and a button while some are left, only when its logo arrives. One loader
 * serves both kinds of request, so replies are told apart by whether they carry a picture. Button
 * and row numbers agree, which is how a pressed button finds its page. The dialog is made at the
 * first showing and then reused.
 */
#include "vantor/display/social/PromoteManager.h"

#include "platform/core/Runtime.h"
#include "platform/net/UrlText.h"
#include "platform/storage/Json.h"
#include "vantor/constants/URI.h"
#include "vantor/data/lists/DescriptiveListItemData.h"
#include "vantor/display/components/DrillDownList.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"
#include "vantor/display/social/SocialParts.h"
#include "vantor/display/theme/DefaultTheme.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr double RETRY_MINUTES = 5;
constexpr double PLACEHOLDER_SIDE = 32;
/// The entry with this identifier is a message to the players, not a game.
constexpr const char* MESSAGE_ID = "MESSAGE";

Ref<PromoteManager> currentManager;

/// The endpoint encodes one character in each "%XX", so the codes are Latin-1 and not UTF-8.
std::string decodeField(const Value& field) {
    // For example "caf%E9" gives "café"; read as UTF-8, a lone E9 byte would not be a valid
    // character.
    return decodeFormValue(field.toText(), PercentCodes::LATIN_1);
}

} // namespace

// The visit button is set up while the base class is being built, before `_list` has its value.
// Its handler therefore captures the `list` argument, and `visit` is static.
PromoteResponseBox::PromoteResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                                       List* list, bool autoFitContent, const UiText& buttonLabel)
    : SimpleBox(prototype, designer, title, list, autoFitContent, buttonLabel,
                {make<ResponseData>(nullptr, GUIUtil::_LOCALE_LABEL_VISIT(), ResponseData::RIGHT_RESPONSE_STYLE,
                                    [list] { visit(list); })}),
      _list(list) {
    if (!list->itemRendererFactory()) {
        list->setItemRendererFactory([] { return make<SimpleListItemRenderer>(); });
    }
    addRefreshList(list);
}

void PromoteResponseBox::templateInitializeHandler() {
    SimpleBox::templateInitializeHandler();
    if (!_list->snapToPages()) {
        return;
    }
    // In a paged list each row is made as large as the list, so that one page shows one game. The
    // factory found here is wrapped and not replaced, which keeps the caller's choice of renderer.
    const Size page{_list->width(), _list->height()};
    _list->setPageWidth(page.width);
    _list->setPageHeight(page.height);
    _list->setItemRendererFactory([page, makeRenderer = _list->itemRendererFactory()] {
        const Ref<ItemRenderer> renderer = makeRenderer();
        renderer->setSize(page.width, page.height);
        return renderer;
    });
}

void PromoteResponseBox::visit(const List* list) {
    // The page number serves as the row number, which holds only while each row fills a whole
    // page.
    if (const auto* row = list->dataProvider()->itemAt<SimpleListItemData>(list->horizontalPageIndex())) {
        openPageOrAlert(row->storage().toText());
    }
}

PromoteManager::PromoteManager(const std::string& urlPath, std::string gameID, List* list, int numButtons,
                               double iconSize, bool isDebug)
    : _gameID(std::move(gameID)), _loader(make<RequestLoader>(this, RETRY_MINUTES)), _iconSize(iconSize), _list(list),
      _isDebug(isDebug) {
    // A second manager is refused before it can touch the list. The reference taken below keeps
    // the first one alive for `CurrentManager`.
    if (currentManager) {
        throw Error();
    }
    currentManager = this;
    std::generate_n(std::back_inserter(_buttons), numButtons, [this] { return defaultButtonFactory(); });
    list->setDataProvider(_rows);
    if (auto* pages = as<DrillDownList>(list)) {
        pages->autoIconPosition = true;
    }
    if (!urlPath.empty()) {
        // The query is appended with "?", so `urlPath` must not have one of its own. Without a
        // path there is no request, and `requestList` does nothing.
        _request = std::make_shared<HttpRequest>(
            HttpRequest{.url = urlPath + "?type=" + percentEncode(_gameID), .contentType = HttpRequest::JSON});
    }
    requestList();
}

PromoteManager* PromoteManager::CurrentManager() {
    if (!currentManager) {
        throw Error("Not Declare Promote.");
    }
    return currentManager;
}

Ref<Button> PromoteManager::defaultButtonFactory() {
    static const Ref<Texture> placeholder = Texture::fromColor(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, 0);
    const auto button =
        GUIUtil::createGUIButton(GUIUtil::createImage(placeholder, false), {}, DefaultTheme::TRANSPARENT_SKIN,
                                 [this](Event& event) { openPromoteHandler(event); });
    // Hidden until `loadData` gives the button a logo, so a button without a game is not seen.
    button->setVisible(false);
    return button;
}

Ref<BaseResponseBox> PromoteManager::defaultPromoteResponseBox(PromoteManager* manager) {
    const auto box =
        make<PromoteResponseBox>(nullptr, nullptr, GUIUtil::_LOCALE_LABEL_MORE_OUR_GAMES(), manager->list(), true);
    box->disposeOnRemoved = false;
    return box;
}

// Loading

void PromoteManager::requestList() {
    // The same request can be sent again until a list has been read; after that, further calls
    // have no effect.
    if (_request && !_isScriptLoaded) {
        _loader->load(_request);
    }
}

void PromoteManager::onComplete(const LoadEvent& event) {
    if (event.picture) {
        readLogo(event);
    } else {
        readList(event.data);
    }
}

void PromoteManager::readList(const std::string& reply) {
    const Value entries = parseJson(reply).value_or(Value());
    // Text that cannot be parsed becomes an empty value and fails here too. The loaded flag is set
    // only afterwards, so a bad reply leaves the list open to another request, while an empty
    // array counts as loaded.
    if (!entries.isArray()) {
        throw IOError("Cannot catch JSON for promotion.");
    }
    _isScriptLoaded = true;
    const std::string logoBase = URI::PROMOTE_RESOURSE_DOMAIN();
    for (const Value& entry : entries.array()) {
        const Game game{decodeField(entry["id"]), decodeField(entry["name"]), decodeField(entry["link"]),
                        decodeField(entry["genre"]), decodeField(entry["description"])};
        const std::string logo = decodeField(entry["logo"]);
        // The player's own game and entries without a logo are left out. The game is stored before
        // its logo is requested, because the reply is matched to it by the logo's name.
        if (game.id != _gameID && !logo.empty() && !logoBase.empty()) {
            _gameList[logo] = game;
            _loader->load({.url = logoBase + percentEncode(logo), .contentType = RequestLoader::CONTENT_TYPE_BINARY});
        }
    }
}

void PromoteManager::readLogo(const LoadEvent& event) {
    // The logo's name is read back from the "id" parameter of the requested address, so the base
    // address has to end where that value begins. Rows follow the order in which logos arrive, not
    // the order of the list.
    const auto game = _gameList.find(ParsedUrl::parse(event.request.url).value().parameter("id").value_or(""));
    if (game == _gameList.end()) {
        trace("[WARNING] cannot match.");
    } else {
        loadData(Texture::fromBitmap(*event.picture), game->second);
    }
}

void PromoteManager::onError(const LoadEvent&) {
    // Each pass adds a row, which ends the loop. With four buttons and one row it adds "TESTING 1"
    // to "TESTING 3". Outside debug mode an error adds nothing.
    while (_isDebug && listArr().size() < _buttons.size()) {
        trace("[WARNING] Debug mode of cross promotion.");
        loadData(Texture::fromColor(50, 50, 0xFFFF0000),
                 {.id = {},
                  .name = fmt::format("TESTING {}", listArr().size()),
                  .link = "https://example.com/",
                  .genre = "NULL",
                  .description = "THIS SHOULD BE SHOWN IN DEBUG MODE ONLY... PLEASE REPORT THIS TO US."});
    }
}

void PromoteManager::loadData(Texture* logo, const Game& game) {
    // The number of rows so far picks the button, so this has to come before the row is added: the
    // first game gets button 0 and row 0. Games beyond the last button get a row only.
    if (listArr().size() < _buttons.size()) {
        Button* button = _buttons[listArr().size()];
        // The longer side is fitted to `_iconSize`: with 64, a logo of 128 by 96 is scaled by 0.5
        // to 64 by 48.
        const double scale = _iconSize / std::max(logo->width(), logo->height());
        button->setDefaultIcon(GUIUtil::createImage(logo, true, 1, false, scale));
        button->setVisible(true);
    }
    const std::string text =
        game.id == MESSAGE_ID ? game.description : "Genre: " + game.genre + "\n\n" + game.description;
    _rows->addItem(make<DescriptiveListItemData>(logo, verbatim(game.name), text, game.link)
                       ->setRendererAccessoryStyleName(FontsManager::NORMAL_TEXT_FORMAT_LEFT));
}

// Showing

void PromoteManager::openPromoteHandler(Event& event) {
    // An event from anything but these buttons gives -1, which opens the dialog without scrolling.
    const auto pressed = std::ranges::find(_buttons, as<Button>(event.target), &Ref<Button>::get);
    show(pressed == _buttons.end() ? -1 : static_cast<int>(pressed - _buttons.begin()));
}

void PromoteManager::openRandomPageHandler() {
    // The fraction is dropped: with 5 rows, 0.73 gives 3.65 and so row 3.
    show(toInt32(Runtime::current().random() * _rows->length()));
}

void PromoteManager::show(int index, bool isModal, const DisplayObjectFactory& customOverlayFactory) {
    // Without data nothing opens: the player gets an alert and the list is asked for again, so a
    // later press may succeed.
    if (!isListDataInit()) {
        GUIUtil::createAlertNoInternet();
        requestList();
        return;
    }
    if (index >= 0) {
        _list->scrollToDisplayIndex(index);
    }
    // The box is kept for later showings, so a factory put in place of the default must also
    // return one that is not disposed when it closes.
    if (!_box) {
        _box = promoteResponseBoxFactory(this);
    }
    _box->show(isModal, customOverlayFactory);
}

} // namespace vantor
