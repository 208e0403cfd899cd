/*
 * Drives text renderers and input fields on a running engine with taps, drags, key events and
 * typed text, then reads back their text, size, colour or scroll position. The fixture's stage
 * member starts the engine for each test, before the test body runs. The editing tests get their
 * field from focusedField, because a field takes typed text only while it has the focus.
 */
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/display/TextureAtlas.h"
#include "platform/text/BitmapText.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "support/ThemedStage.h"

namespace {

using namespace support;

// The modifier is a pointer to a member of KeyboardEvent, so one helper serves ctrl and shift
// alike. The flag has to be set before the event is dispatched, and the frames after it let the
// result settle.
void pressWith(bool KeyboardEvent::*modifier, std::uint32_t key) {
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, key);
    event.*modifier = true;
    Runtime::current().dispatchEvent(event);
    advanceFrames();
}

class Texts : public testing::Test {
protected:
    template <class Field = TextInput>
    Ref<Field> focusedField(double height = 30) {
        const auto field = make<Field>();
        field->setSize(120, height);
        // The tap gives the field the focus; without it, text typed by the test would not reach
        // the field.
        tap(onStage(field));
        return field;
    }

    Stage* stage = startEngine();
};

TEST_F(Texts, ABitmapRendererFallsBackToDeviceTextForOtherScripts) {
    const auto atlas = TextureAtlas::load(assetPath("ui/atlas.xml"));
    const auto font = BitmapFont::load(atlas->getTexture("SQUAREFONT"), assetPath("ui/SQUAREFONT.xml"));
    const auto renderer = onStage(make<BitmapFontTextRenderer>());
    renderer->setFormats({BitmapFontTextFormat{.font = font, .size = 14, .color = 0x123456}});
    for (const auto& [text, isBitmap] :
         {std::pair("Café", true), {"夜に駆ける", false}, {"Кино 2", false}, {"Back", true}}) {
        // One renderer takes all four texts in turn, so "Back" also proves that it returns to the
        // bitmap font after two texts in device type.
        renderer->setText(text);
        EXPECT_GT(renderer->measureText().width, 20) << text;
        EXPECT_EQ(as<BitmapText>(renderer->textView()) != nullptr, isBitmap) << text;
        // A row that is given a title in another script shows that title alone.
        EXPECT_THAT(shownTexts(), testing::ElementsAre(text));
        if (const auto* device = as<DeviceText>(renderer->textView())) {
            EXPECT_EQ(device->format().color, 0x123456u);
            EXPECT_EQ(device->format().size, 14);
        }
    }
}

TEST_F(Texts, ALongLineIsCutWrappedOrLeftAlone) {
    const auto renderer = make<DeviceTextRenderer>();
    renderer->setText("one two three four five six seven");
    const Size whole = renderer->measureText();
    renderer->setWidth(80);
    // The tenth of a pixel leaves room for rounding. The unchanged height below shows that the
    // line was cut and not wrapped.
    EXPECT_LE(renderer->measureText().width, 80.1);
    EXPECT_EQ(renderer->height(), whole.height);
    renderer->setTruncateToFit(false);
    // With cutting off and wrapping not yet on, the width of 80 no longer limits the line, which
    // measures as long as it did at first.
    EXPECT_NEAR(renderer->measureText().width, whole.width, 1);
    renderer->setWordWrap(true);
    EXPECT_GE(renderer->measureText().height, 2 * whole.height);
}

TEST_F(Texts, AScrollTextScrollsAndReportsItsLinks) {
    const auto text = make<ScrollText>();
    text->setIsHTML(true);
    text->setText("<p><a href=\"https://example.org\">A link to follow</a></p>" +
                  replaceAll("........", ".", "<p>line</p>"));
    text->setSize(200, 50);
    std::string followed;
    text->addEventListener(Event::TRIGGERED, text, [&](Event& event) { followed = event.data.toText(); });
    onStage(text);
    // The point lies in the first paragraph, over the link. It has to be tapped before the drag
    // scrolls that line away.
    tap({20, 6});
    EXPECT_EQ(followed, "https://example.org");
    drag({100, 45}, {100, 5});
    EXPECT_GT(text->verticalScrollPosition(), 20);
}

TEST_F(Texts, TypingEditsWholeCharactersAtTheCaret) {
    const auto input = focusedField();
    int changes = 0;
    input->addEventListener(Event::CHANGE, input, [&] { ++changes; });
    // The steps give "aé日b", then "aéb" once the character left of the caret is gone, then "éb"
    // after DELETE at the start. ENTER adds nothing to a single line, and x lands in front. Since
    // é and 日 take several bytes in UTF-8, an edit that went by bytes would leave broken text.
    input->setText("aé");
    typeText("日b");
    EXPECT_GE(changes, 1);
    pressKey(KeyboardEvent::LEFT);
    pressKey(KeyboardEvent::BACKSPACE);
    pressKey(KeyboardEvent::HOME);
    pressKey(KeyboardEvent::DELETE);
    pressKey(KeyboardEvent::ENTER);
    typeText("x");
    EXPECT_EQ(input->text(), "xéb");

    // The point is far outside the field of 120 by 30, so this tap takes the focus away.
    tap({300, 600});
    typeText("ignored");
    EXPECT_EQ(input->text(), "xéb");
    EXPECT_FALSE(Device::current().isTextInputActive());
}

TEST_F(Texts, EscapeLeavesTheFieldAndTheKeysAfterItGoNowhere) {
    const auto input = focusedField();
    typeText("abc");
    pressKey(KeyboardEvent::ESCAPE);
    EXPECT_FALSE(Device::current().isTextInputActive());
    typeText("d");
    // Keys that edit or move the caret are tried as well as typed text, since they arrive as key
    // events.
    for (const std::uint32_t key : {KeyboardEvent::BACKSPACE, KeyboardEvent::LEFT, KeyboardEvent::DELETE}) {
        pressKey(key);
    }
    EXPECT_EQ(input->text(), "abc");
}

TEST_F(Texts, TheClipboardObeysTheRestriction) {
    const auto input = focusedField();
    // The part +-@ is a range, from + to @ in character order, so it lets in / : and =. The space,
    // #, Z and the line break fall outside every range and are dropped from the paste.
    input->setRestrict("0-9a-z_.+-@");
    Device::current().setClipboardText("za b#/:=Z\n9");
    pressWith(&KeyboardEvent::ctrlKey, 'V');
    EXPECT_EQ(input->text(), "zab/:=9");

    // Two steps to the left with shift select "=9", which the cut then moves to the clipboard.
    pressWith(&KeyboardEvent::shiftKey, KeyboardEvent::LEFT);
    pressWith(&KeyboardEvent::shiftKey, KeyboardEvent::LEFT);
    pressWith(&KeyboardEvent::ctrlKey, 'X');
    EXPECT_EQ(input->text(), "zab/:");
    EXPECT_EQ(Device::current().clipboardText(), "=9");
}

TEST_F(Texts, UnfinishedTextOfTheInputMethodIsShownButNotYetTyped) {
    const auto input = focusedField();
    input->setPrompt("Search");
    Device::current().dispatchEventWith(Device::TEXT_EDITING, false, "ni");
    // While "ni" is still being composed, BACKSPACE must not change it or the field's own text.
    pressKey(KeyboardEvent::BACKSPACE);
    EXPECT_THAT(shownTexts(), testing::ElementsAre("ni"));
    EXPECT_EQ(input->text(), "");
    typeText("你");
    EXPECT_THAT(shownTexts(), testing::ElementsAre("你"));
}

TEST_F(Texts, AFieldKeepsItsCaretInView) {
    // The caret that is drawn, a line tall, not only the place that the editor works out for it.
    const auto isCaretInside = [this](TextField* field) {
        const Quad* caret = find<Quad>(field->textEditor());
        const Rectangle shown = caret ? caret->getBounds(stage) : Rectangle{};
        // A missing caret gives an empty rectangle, whose height of 0 fails the first condition.
        return shown.height > 10 && field->getBounds(stage).contains(shown.center());
    };
    const auto input = focusedField();
    typeText("a text that is a good deal wider than its field");
    EXPECT_TRUE(isCaretInside(input));
    pressKey(KeyboardEvent::HOME);
    EXPECT_EQ(input->horizontalScrollPosition(), 0);
    input->removeFromParent();

    const auto area = focusedField<TextArea>(50);
    // Eight lines do not fit into a height of 50, so the area must scroll down to keep the caret
    // in view.
    for (int line = 0; line < 8; ++line) {
        typeText("x");
        pressKey(KeyboardEvent::ENTER);
    }
    EXPECT_EQ(area->text(), replaceAll("........", ".", "x\n"));
    EXPECT_TRUE(isCaretInside(area));
}

} // namespace
