/*
 * Brings up the engine with fonts, a theme and a dialog prototype, without the rest of the app.
 * The steps run in order: a forked earlier run stores the language, the translations are read, the
 * engine starts, and one atlas then feeds the asset manager, the fonts and the theme.
 */
#include "support/ThemedStage.h"

#include "cadenzo/FrameResource.h"
#include "platform/core/Files.h"
#include "platform/display/TextureAtlas.h"
#include "vantor/display/fonts/BaseFont.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/display/templates/DefaultTemplate.h"
#include "vantor/display/theme/AtlasPicture.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace support {

using namespace vantor;

namespace {

void loadFonts(const TextureAtlas& atlas) {
    const auto fonts = make<FontsManager>(14, 20, 11, 0xE5FFF6, 0xAAAAAA);
    const auto bitmapFont = BitmapFont::load(atlas.getTexture("SQUAREFONT"), assetPath("ui/SQUAREFONT.xml"));
    fonts->addFont(make<BaseFont>("default", "GOTHICB", bitmapFont), true);
    fonts->initialize();
}

Ref<DefaultTemplate> dialogPrototype() {
    auto prototype = make<DefaultTemplate>(nullptr, GUIDesigner::createCenterGUI(340, 350));
    prototype->setTitle("", 60, Resize{0, -25, 0, -75});
    prototype->setContentResize({10, 10, 10, 10}, 5);
    prototype->setResponseArea(std::nullopt, 45, 135);
    return prototype;
}

} // namespace

Stage* startThemedStage(const std::string& language) {
    if (language != LocaleManager::LANG_ENGLISH) {
        // The forked child's memory is lost, so the language can reach this process only through
        // what the child stores. inEarlierRun throws once a world exists, so this comes before
        // startEngine.
        inEarlierRun([&] { LocaleManager::CurrentMangaer()->setLanguage(language); });
    }
    LocaleManager::CurrentMangaer()->readLanguageXML(readFile(assetPath("locale.xml")));
    Stage* stage = startEngine();

    const auto atlas = TextureAtlas::load(assetPath("ui/atlas.xml"));
    cadenzo::FrameResource::manager = make<AssetManager>();
    cadenzo::FrameResource::manager->addTextureAtlas("UI", atlas);
    loadFonts(*atlas);
    DefaultTheme::SCALE = 1;
    DefaultTheme::SCALE_ICON = 0.75;
    // Static, so that the theme outlives this call; a later call replaces it.
    static Ref<DefaultTheme> theme;
    theme = make<DefaultTheme>(atlas);
    theme->initialize();
    DefaultTemplate::PROTOTYPE = dialogPrototype();
    return stage;
}

Texture* picture(std::string_view name) {
    return atlasPicture(name);
}

} // namespace support

// gtest finds this by argument-dependent lookup, so it has to live in Rectangle's namespace. A
// failed match then shows, say, (1, 2, 30 x 40).
void platform::PrintTo(const Rectangle& rectangle, std::ostream* out) {
    *out << fmt::format("({}, {}, {} x {})", rectangle.x, rectangle.y, rectangle.width, rectangle.height);
}
