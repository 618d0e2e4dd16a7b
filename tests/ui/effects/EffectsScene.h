/*
 * Lays out one complete UI screen in code and hands back pointers to the parts a caller may want
 * to reach later. BuildEffectsScene makes the world camera and its picture first, then the canvas,
 * the rows of texts and icons, and last the dim, which has to come after its siblings to lie over
 * them. Place positions the UI objects, while StripesTexture and IconSprite paint their pixels in
 * memory, so no image file is needed. The Screen size must be set before the build, because
 * positions, font sizes and the background texture are computed from it once.
 */
#pragma once
// A screen carrying every kind of mesh effect at once, for the reference picture and the frame
// bench: a blurred world background under a camera hook, outlined, gradient and underlined
// texts, grey images, glowing icons, and a full-screen dim with two rectangle holes and a circle.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldCameras.h"
#include "ui/effects/GlowEffect.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/MultiRect.h"
#include "ui/effects/Outline8.h"
#include "ui/effects/PostProcessingBlur.h"
#include "ui/effects/RevertMask.h"
#include "ui/effects/TextGradientColor.h"
#include "ui/effects/UGuiGradient.h"
#include "ui/effects/UIGray.h"
#include "ui/effects/Underline.h"

namespace meshfx {

// Plain pointers into the built objects: the struct owns nothing, so they hold only while those
// objects live.
struct EffectsScene {
    // Filled row by row as title, label and three icons, so 2 rows give 10 entries. The dim is not
    // among them.
    std::vector<Engine::Graphic*> graphics;  // every graphic whose mesh the effects rework
    DrelkGame::MultiRect* holes = nullptr;
    Engine::GameObject* background = nullptr;  // the world picture under the blurring camera
};

// Rows of coloured stripes and dots: a picture whose blur shows.
inline std::shared_ptr<Engine::Texture2D> StripesTexture(int w, int h) {
    auto t = std::make_shared<Engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Whole-number division makes 6 x 6 pixel cells that alternate both ways. At y = 0, x
            // = 17 gives 2 and the first colour, x = 20 gives 3 and the second.
            const bool stripe = (x / 6 + y / 6) % 2 == 0;
            t->SetPixel(x, y,
                        stripe ? Engine::Color32{230, 120, 60, 255} : Engine::Color32{40, 90, 200, 255});
        }
    return t;
}

// A round icon with transparent corners.
inline std::shared_ptr<Engine::Sprite> IconSprite(int size, Engine::Color32 c) {
    auto t = std::make_shared<Engine::Texture2D>(size, size, Engine::Color32{0, 0, 0, 0});
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Half a pixel is added to measure from pixel centres, which keeps the disc symmetric.
            // For size 48 the limit is 460.8, a radius of about 21.5 out of 24, so a clear margin
            // stays around it.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            if (dx * dx + dy * dy < r * r * 0.8f) t->SetPixel(x, y, c);
        }
    return Engine::Sprite::Create(t, {0, 0, float(size), float(size)});
}

// Anchors and pivot all sit at lower-left corners, so x and y say where the object's own
// lower-left corner goes. Because the two anchors are equal, the size delta is the size itself.
inline Engine::GameObject* Place(const std::string& name, Engine::Transform* parent, float x, float y,
                                 float w, float h) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    Engine::RectTransform* rt = go->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return go;
}

// Builds the screen at the current Screen size; `rows` repeats the texts and images down it.
inline EffectsScene BuildEffectsScene(int rows) {
    using namespace Engine;
    using namespace DrelkGame;
    EffectsScene scene;
    const float W = float(Screen::width()), H = float(Screen::height());
    WorldCameras::EnsureRegistered();
    // The background: a world picture through a camera whose finished image is blurred.
    GameObject* camGo = GameObject::Create("BackgroundCamera");
    camGo->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    // Orthographic size is half the view's height in world units. For H = 390 the view is 3.9
    // units high, just what a 390 pixel sprite takes at the 100 pixels per unit used below.
    cam->SetOrthographicSize(H / 200.0f);
    cam->SetBackgroundColor({0.1f, 0.1f, 0.15f, 1});
    auto* blur = camGo->AddComponent<PostProcessingBlur>();
    blur->postprocessMaterial->SetFloat("_BlurSize", 4);
    blur->postprocessMaterial->SetFloat("_Iterations", 1);
    GameObject* picture = GameObject::Create("Picture");
    scene.background = picture;
    picture->AddComponent<SpriteRenderer>()->SetSprite(
        Sprite::Create(StripesTexture(int(W), int(H)), {0, 0, W, H}, {0.5f, 0.5f}, 100));

    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(1);
    canvasGo->AddComponent<GraphicRaycaster>();
    scaler->Handle();
    Transform* root = canvasGo->transform();

    const float rowH = H / float(rows);
    for (int r = 0; r < rows; ++r) {
        // Heights count up from the bottom, so row 0 is the top one: H = 390 with 2 rows gives y =
        // 195, then 0.
        const float y = H - rowH * float(r + 1);
        GameObject* title = Place("Title", root, W * 0.05f, y + rowH * 0.55f, W * 0.9f, rowH * 0.4f);
        auto* text = title->AddComponent<Text>();
        text->SetText("Drelk Level");
        text->SetFontSize(int(W * 0.11f));
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        auto* gradient = title->AddComponent<TextGradientColor>();
        gradient->gradientColor.SetKeys(
            {{{1, 0.95f, 0.4f, 1}, 0}, {{1, 0.5f, 0.1f, 1}, 0.6f}, {{0.9f, 0.2f, 0.1f, 1}, 1}},
            {{1, 0}, {1, 1}});
        auto* outline = title->AddComponent<Outline8>();
        outline->SetEffectColor({0.36f, 0.16f, 0.62f, 1});
        outline->SetEffectDistance({2, -2});
        scene.graphics.push_back(text);

        GameObject* label = Place("Label", root, W * 0.1f, y + rowH * 0.3f, W * 0.8f, rowH * 0.2f);
        auto* small = label->AddComponent<Text>();
        small->SetText("tap the open door");
        small->SetFontSize(int(W * 0.065f));
        small->SetAlignment(TextAnchor::MiddleCenter);
        label->AddComponent<UGuiGradient>()->bottomColor = {40, 40, 120, 255};
        label->AddComponent<Underline>()->UnderlineColor = {0.2f, 0.2f, 0.5f, 1};
        scene.graphics.push_back(small);

        const float icon = rowH * 0.25f;
        for (int k = 0; k < 3; ++k) {
            // The glow object becomes a sibling of its image, so each icon gets a holder to keep
            // that sibling apart from the other icons. At 180 x 390 with 2 rows the slots are
            // 48.75 wide and start 50.4 apart.
            GameObject* holder = Place("Slot", root, W * (0.12f + 0.28f * k), y + rowH * 0.03f, icon, icon);
            GameObject* img = Place("Icon", holder->transform(), icon / 2, icon / 2, icon, icon);
            // With the pivot at the centre, the position icon / 2 makes the image fill its slot.
            img->rectTransform()->SetPivot({0.5f, 0.5f});
            auto* image = img->AddComponent<Image>();
            image->SetSprite(IconSprite(48, {uint8_t(80 + 60 * k), 200, uint8_t(220 - 60 * k), 255}));
            scene.graphics.push_back(image);
            if (k == 0) {
                img->AddComponent<UIGray>()->SetIsGray(true);
            } else if (k == 1) {
                auto* glow = img->AddComponent<GlowEffect>();
                glow->autoGeneral = false;
                glow->glowColor = {1, 0.85f, 0.4f, 1};
                // Generated by hand once the colour is set, so the glow exists before any frame
                // has run.
                glow->ForceGenerate();
            } else {
                img->AddComponent<DrelkGame::Gradient>()->bottomColor = {255, 120, 0, 255};
            }
        }
    }

    // The guides' dim over everything, with two rectangle holes and a circle.
    GameObject* guide = Place("Guide", root, 0, 0, W, H);
    scene.holes = guide->AddComponent<MultiRect>();
    guide->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Holes are fractions of the guide's size. At 180 x 390 this one covers x 9 to 171 and y 312
    // to 358.8.
    scene.holes->AddRect({0.05f, 0.80f, 0.9f, 0.12f});
    scene.holes->AddRect({0.10f, 0.05f, 0.3f, 0.08f});
    scene.holes->AddCircle({0.7f, 0.45f}, 0.08f);
    // Adding holes does not redraw them; without this call the mask's mesh is not asked to
    // rebuild.
    scene.holes->Refresh();
    // The dim must be a child of the guide: RevertMask inverts the masks above it, and with none
    // above it draws like a plain image.
    GameObject* dim = Place("Dim", guide->transform(), 0, 0, W, H);
    dim->AddComponent<RevertMask>()->SetColor({0, 0, 0, 0.6f});
    return scene;
}

}  // namespace meshfx
