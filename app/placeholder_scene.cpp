/*
 * Fills the stage once, back to front: backdrop, captions, button, status line. Afterwards only
 * callbacks change it, and the shared pointers they capture keep the fields they write to
 * available after this function returns.
 */
#include "app/placeholder_scene.h"

#include <memory>

#include "engine/display/picture.h"
#include "engine/display/text_field.h"

namespace app {

namespace {

// The box spans the full 800 units of the stage, so centred text lies around x = 400 without
// measuring it.
std::shared_ptr<engine::TextField> caption(const std::string& text, double size, double y,
                                           std::uint32_t color = 0xf0e6d0) {
    engine::TextDef def;
    def.text = text;
    def.style.size = size;
    def.style.color = color;
    def.style.align = engine::TextAlign::Center;
    def.width = 800;
    def.height = size * 1.6;
    auto field = std::make_shared<engine::TextField>(def);
    field->setY(y);
    return field;
}

}  // namespace

void buildPlaceholderScene(engine::Stage& stage, Lifecycle& lifecycle) {
    stage.addChild(std::make_shared<engine::RectShape>(engine::RectDef{800, 480, 0x283040, 1}));
    stage.addChild(caption("Quorvel Escape " + Lifecycle::version(), 40, 60));
    stage.addChild(caption("اهرب من الغرفة 29 · 謎の部屋 · 비밀의 방 · Загадочная комната", 22, 140,
                           0xb8c4d8));

    auto button = std::make_shared<engine::Container>();
    button->setName("playButton");
    button->setButtonMode(true);
    button->setMouseChildren(false);
    button->setPosition(300, 260);
    auto face = std::make_shared<engine::RectShape>(engine::RectDef{200, 70, 0xc08030, 1});
    button->addChild(face);
    auto label = caption("Tap me", 28, 14, 0x201810);
    // Cancels the button's own x of 300: the 800-wide label then covers stage x 0 to 800, and its
    // centre at 400 meets that of the 200-wide face (300 + 100).
    label->setX(-300);
    button->addChild(label);
    stage.addChild(button);
    // The count is shared because the listener outlives this function. An odd count shows green
    // and an even one the first colour, so tap 1 turns the face green and tap 2 turns it back.
    auto taps = std::make_shared<int>(0);
    button->addEventListener("click", "placeholder", [face, label, taps](engine::Event&) {
        ++*taps;
        face->setFill(*taps % 2 ? 0x40a060 : 0xc08030, 1);
        label->setText("Taps: " + std::to_string(*taps));
    });

    // Starts empty and shows whichever notice came last; neither handler clears it.
    auto idle = caption("", 18, 420, 0x8090a0);
    stage.addChild(idle);
    lifecycle.onIdle([idle] { idle->setText("(idle)"); });
    lifecycle.onBackground([idle] { idle->setText("(in the background)"); });
}

}  // namespace app
