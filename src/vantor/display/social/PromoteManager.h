#pragma once

#include "platform/ui/List.h"
#include "vantor/display/responseBoxes/ContentBox.h"
#include "vantor/services/RequestLoader.h"

namespace vantor {

/// Shows the promoted games a page each. "Go" opens the link of the page that is shown.
class PromoteResponseBox : public SimpleBox {
public:
    PromoteResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title, List* list,
                       bool autoFitContent = false, const UiText& buttonLabel = {});

    void templateInitializeHandler() override;

private:
    static void visit(const List* list);

    Ref<List> _list;
};

/// Promotes the maker's other games: it fetches their list and logos in the background, puts the first logos on a few
/// buttons that dialogs may borrow, and fills a list with a page for each game.
class PromoteManager : public IRequestLoaderListener {
public:
    /// The one manager, which lives until the app ends. The entry `gameID` is our own and is never shown. With an
    /// empty `urlPath` nothing is fetched.
    PromoteManager(const std::string& urlPath, std::string gameID, List* list, int numButtons = 2, double iconSize = 30,
                   bool isDebug = false);

    static PromoteManager* CurrentManager();

    /// Each is hidden until it has a logo. Take them off a dialog before it is disposed.
    const std::vector<Ref<Button>>& buttons() const { return _buttons; }
    List* list() const { return _list; }
    const ListCollection::Items& listArr() const { return _rows->items(); }
    bool isListDataInit() const { return !listArr().empty(); }

    /// Opens the dialog at the page of the pressed logo button; for any other button, at the page last shown.
    void openPromoteHandler(Event& event);
    void openRandomPageHandler();
    /// Without any game to show, an alert asks for a connection.
    void show(int index = -1, bool isModal = true, const DisplayObjectFactory& customOverlayFactory = {});

    Ref<Button> defaultButtonFactory();
    static Ref<BaseResponseBox> defaultPromoteResponseBox(PromoteManager* manager);

    void onComplete(const LoadEvent& event) override;
    void onError(const LoadEvent& event) override;

    /// Asked once; the dialog is kept.
    std::function<Ref<BaseResponseBox>(PromoteManager*)> promoteResponseBoxFactory = defaultPromoteResponseBox;

private:
    struct Game {
        std::string id;
        std::string name;
        std::string link;
        std::string genre;
        std::string description;
    };

    void requestList();
    void readList(const std::string& reply);
    void readLogo(const LoadEvent& event);
    void loadData(Texture* logo, const Game& game);

    std::string _gameID;
    /// Null while the service is off.
    RequestLoader::Request _request;
    Ref<RequestLoader> _loader;
    bool _isScriptLoaded = false;
    /// By logo identifier.
    std::map<std::string, Game> _gameList;
    std::vector<Ref<Button>> _buttons;
    double _iconSize;
    Ref<List> _list;
    Ref<ListCollection> _rows = make<ListCollection>();
    Ref<BaseResponseBox> _box;
    bool _isDebug;
};

} // namespace vantor
