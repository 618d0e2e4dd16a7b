// The effects that work through materials and textures: the glow sprite, grey-out, the clip
// rectangle, sprite outlines and the camera's blur hook.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraImageHook.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldCameras.h"
#include "support/UiTestFixture.h"
#include "ui/effects/ChangeOutline.h"
#include "ui/effects/GlowEffect.h"
#include "ui/effects/Outline8.h"
#include "ui/effects/PostProcessingBlur.h"
#include "ui/effects/SpriteOutline.h"
#include "ui/effects/UIEffectClipRect.h"
#include "ui/effects/UIGray.h"
#include "ui/effects/UIGrayGroup.h"

using namespace Engine;
using namespace DrelkGame;
using MaterialEffectsTest = uitest::UiTest;

namespace {
// Copies the camera's picture and counts its runs; `version` 0 asks to run every frame.
class CountingHook : public MonoBehaviour, public ICameraImageHook {
  public:
    bool WantsUpdates() const override { return false; }
    // A plain copy leaves the picture unchanged, so the run counter is the only trace of a call.
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        ++runs;
        Graphics::Blit(source, destination);
    }
    uint64_t ImageHookVersion() const override { return version; }
    int runs = 0;
    // A steady value other than 0 lets the camera reuse the last result; a test changes it to
    // stand for changed settings.
    uint64_t version = 1;
};

// A sprite of w x h opaque pixels (alpha 0 where `clear` says) inside a larger atlas.
std::shared_ptr<Sprite> AtlasSprite(int w, int h, int atX = 3, int atY = 5) {
    // The atlas is larger than the sprite and filled with (9, 9, 9), so reading outside the
    // sprite's rectangle shows up as that colour.
    auto tex = std::make_shared<Texture2D>(w + 10, h + 12, Color32{9, 9, 9, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) tex->SetPixel(atX + x, atY + y, {200, uint8_t(x), uint8_t(y), 255});
    return Sprite::Create(tex, {float(atX), float(atY), float(w), float(h)});
}
}  // namespace

// The expected sizes follow a padding of ten times the range, cut to a whole number, with half of
// it, rounded down, at the left and bottom. Range 0.3 pads 100 x 80 to 103 x 83 and shifts the
// sprite by 1. The glow object grows with the image as well: 60 px shown at 90 is a scale of 1.5,
// so 110 becomes 165.
TEST_F(MaterialEffectsTest, GlowPadsTheSpriteAndSizesItsObject) {
    struct Case {
        const char* name;
        float range;
        int sw, sh;
        Vector2 image;
        int gw, gh, dx, dy;
        Vector2 size;
    } cases[] = {
        {"defaults", 5, 100, 80, {100, 80}, 150, 130, 25, 25, {150, 130}},
        {"pad 0", 0.05f, 100, 80, {100, 80}, 100, 80, 0, 0, {100, 80}},
        {"odd pad", 0.3f, 100, 80, {100, 80}, 103, 83, 1, 1, {103, 83}},
        {"image larger than sprite", 5, 60, 60, {90, 90}, 110, 110, 25, 25, {165, 165}},
    };
    GameObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = GameObject::CreateUI("Holder", canvas->transform());
        GameObject* first = GameObject::CreateUI("First", holder->transform());
        first->rectTransform()->SetSizeDelta(c.image);
        first->rectTransform()->SetAnchoredPosition({12, -7});
        auto sprite = AtlasSprite(c.sw, c.sh);
        first->AddComponent<Image>()->SetSprite(sprite);
        auto* glow = first->AddComponent<GlowEffect>();
        glow->glowRange = c.range;
        // No frame runs in this test, so the glow is asked for directly, after the range has been
        // set.
        glow->ForceGenerate();
        ASSERT_TRUE(glow->glowObject);
        ASSERT_EQ(glow->glowImg->width(), c.gw);
        ASSERT_EQ(glow->glowImg->height(), c.gh);
        // Ignoring the sprite's place in the atlas would read row 4 of the whole texture, which
        // lies below the sprite and holds (9, 9, 9).
        EXPECT_EQ(glow->baseImg->GetPixel(7, 4), (Color32{200, 7, 4, 255})) << "the sprite's own pixels";
        EXPECT_EQ(glow->glowImg->GetPixel(c.dx + 7, c.dy + 4), (Color32{200, 7, 4, 255}));
        // The pixel just left of the sprite lies in the padding and is opaque black. With no
        // padding the index would be -1, hence the condition.
        if (c.dx > 0) EXPECT_EQ(glow->glowImg->GetPixel(c.dx - 1, c.dy), (Color32{0, 0, 0, 255}));
        GameObject* g = glow->glowObject.get();
        EXPECT_EQ(g->name(), "First_GlowEffect");
        // As the first sibling the glow is drawn before the image and so shows behind it.
        EXPECT_EQ(g->transform()->GetSiblingIndex(), 0) << "first even though the image was first";
        EXPECT_EQ(g->rectTransform()->sizeDelta(), c.size);
        // The glow copies the image's position, so the two stay aligned wherever the image was
        // placed.
        EXPECT_EQ(g->rectTransform()->anchoredPosition(), (Vector2{12, -7}));
        auto mat = g->GetComponent<Image>()->material();
        EXPECT_EQ(mat->shader(), "UI/SpriteGlow");
        EXPECT_FLOAT_EQ(mat->GetFloat("_GlowSize"), 1.5f);
        EXPECT_FLOAT_EQ(mat->GetFloat("_GlowStrength"), 0.5f);
        // Destroys image and glow together, so the next case begins with an empty canvas.
        Object::DestroyImmediate(holder);
    }
}

TEST_F(MaterialEffectsTest, GlowTurnsTransparentPixelsBlackAndKeepsOneGlowObject) {
    GameObject* canvas = MakeCanvas();
    GameObject* icon = GameObject::CreateUI("Icon", canvas->transform());
    auto tex = std::make_shared<Texture2D>(4, 4, Color32{10, 20, 30, 255});
    tex->SetPixel(0, 0, {10, 20, 30, 0});
    // Alpha 1 is the lowest value that still counts as visible: this pixel must keep its colour
    // and alpha, while its neighbour with alpha 0 becomes opaque black.
    tex->SetPixel(1, 0, {10, 20, 30, 1});
    icon->AddComponent<Image>()->SetSprite(Sprite::Create(tex, {0, 0, 4, 4}));
    auto* glow = icon->AddComponent<GlowEffect>();
    // A range of 0.05 gives no padding, so pixel positions in the glow image equal those in the
    // texture.
    glow->glowRange = 0.05f;
    Frames(1);  // starts with autoGeneral
    ASSERT_TRUE(glow->glowObject);
    EXPECT_EQ(glow->glowImg->GetPixel(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(glow->glowImg->GetPixel(1, 0), (Color32{10, 20, 30, 1}));
    // Weak pointers watch the first glow's resources without keeping them alive. They are taken
    // before the regeneration, which replaces every one of them.
    std::weak_ptr<Texture2D> oldBase = glow->baseImg, oldGlow = glow->glowImg;
    std::weak_ptr<Material> oldMaterial = glow->material;
    std::weak_ptr<Sprite> oldSprite = glow->glowObject->GetComponent<Image>()->sprite();
    // Run twice to show that each run replaces the previous glow object rather than adding a
    // sibling.
    glow->ForceGenerate();
    glow->ForceGenerate();
    int glows = 0;
    for (int i = 0; i < canvas->transform()->childCount(); ++i)
        glows += canvas->transform()->GetChild(i)->gameObject()->name() == "Icon_GlowEffect";
    EXPECT_EQ(glows, 1);
    // A replaced glow lets go of its textures, sprite and material (the last frame drawn may
    // hold them until the next).
    Frames(2);
    EXPECT_TRUE(oldBase.expired());
    EXPECT_TRUE(oldGlow.expired());
    EXPECT_TRUE(oldMaterial.expired());
    EXPECT_TRUE(oldSprite.expired());
    // Temporary render textures must have gone back to the pool, or each new glow would hold on to
    // more of them.
    EXPECT_EQ(RenderTexturePool::inUse(), 0);
}

TEST_F(MaterialEffectsTest, UIGrayGreysActiveImagesOnce) {
    GameObject* root = MakeImage("Button", MakeCanvas(), {0, 0, 10, 10});
    GameObject* icon = MakeImage("Icon", root, {0, 0, 5, 5});
    GameObject* hidden = MakeImage("Hidden", root, {0, 0, 5, 5});
    auto own = Material::Create("Mine");
    // A material of its own makes it visible whether the switch touched the hidden image.
    hidden->GetComponent<Image>()->SetMaterial(own);
    hidden->SetActive(false);
    auto* gray = root->AddComponent<UIGray>();
    // The switch changes images below the object as well as its own, but passes over inactive
    // ones.
    gray->SetIsGray(true);
    EXPECT_EQ(root->GetComponent<Image>()->material(), UIGray::GrayMaterial());
    EXPECT_EQ(icon->GetComponent<Image>()->material(), UIGray::GrayMaterial());
    EXPECT_EQ(UIGray::GrayMaterial()->shader(), "Custom/UI/Gray");
    hidden->SetActive(true);
    EXPECT_EQ(hidden->GetComponent<Image>()->material(), own) << "inactive when switched";
    // Replaces the grey material behind the component's back. The next call finds its flag already
    // true and returns without touching the images, so this material stays.
    icon->GetComponent<Image>()->SetMaterial(own);
    gray->SetIsGray(true);
    EXPECT_EQ(icon->GetComponent<Image>()->material(), own) << "the same value switches nothing";
    // Going back sets the material to null and does not restore an earlier one: the hidden image,
    // active by now, loses its own material here.
    gray->SetIsGray(false);
    EXPECT_EQ(hidden->GetComponent<Image>()->material(), nullptr) << "false takes any material away";
    EXPECT_EQ(icon->GetComponent<Image>()->material(), nullptr);
}

TEST_F(MaterialEffectsTest, UIGrayGroupSwitchesMembersAndOutlines) {
    GameObject* group = MakeRect("Group", MakeCanvas(), {0, 0, 100, 100});
    GameObject* button = MakeImage("Button", group, {0, 0, 10, 10});
    auto* member = button->AddComponent<UIGray>();
    GameObject* already = MakeImage("Already", group, {0, 0, 10, 10});
    auto* grey = already->AddComponent<UIGray>();
    // Sets the flag directly, without SetIsGray, so the material stays as it is. The group later
    // trusts this flag and skips the member.
    grey->isGray = true;
    auto mine = Material::Create("Mine");
    already->GetComponent<Image>()->SetMaterial(mine);
    GameObject* label = MakeRect("Label", group, {0, 0, 10, 10});
    label->AddComponent<Text>();
    auto* outline = label->AddComponent<Outline8>();
    outline->SetEffectColor({1, 0, 0, 1});
    label->SetActive(false);  // members are found inactive too
    // The group gathers its members as it is added, with no frame in between, so they must exist
    // by then. Two grey components and one text are expected, the text on an inactive object.
    auto* g = group->AddComponent<UIGrayGroup>();
    ASSERT_EQ(g->grays.size(), 2u);
    ASSERT_EQ(g->texts.size(), 1u);
    g->SetGray(true);
    EXPECT_TRUE(member->isGray);
    EXPECT_EQ(button->GetComponent<Image>()->material(), UIGray::GrayMaterial());
    EXPECT_EQ(already->GetComponent<Image>()->material(), mine) << "an already grey member is skipped";
    // Outlines cannot take the grey material's look, so the group sets their colour to 90 of 255
    // in each channel, fully opaque.
    EXPECT_EQ(outline->effectColor(), (Color{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1}));
    EXPECT_NEAR(outline->effectColor().r, 0.3529412f, 1e-7);
    g->SetGray(false);
    // The red set before the group was added comes back, so the group has to remember each
    // outline's colour.
    EXPECT_EQ(outline->effectColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(button->GetComponent<Image>()->material(), nullptr);
}

TEST_F(MaterialEffectsTest, ClipRectGoesToEachRenderersOwnMaterial) {
    GameObject* view = GameObject::CreateUI("View");
    RectTransform* rt = view->rectTransform();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0, 0});
    // With centred anchors, the pivot at the lower-left corner and no parent, the rectangle starts
    // at (-3, -2). A size of 6 x 7 puts the opposite corner at (3, 5).
    rt->SetAnchoredPosition({-3, -2});
    rt->SetSizeDelta({6, 7});
    auto shared = Material::Create("Effect");
    GameObject* fx = GameObject::Create("Fx", view->transform());
    fx->AddComponent<SpriteRenderer>()->SetSharedMaterial(shared);
    GameObject* off = GameObject::Create("Off", view->transform());
    off->AddComponent<SpriteRenderer>()->SetSharedMaterial(shared);
    // Switched off before the clip component is added, so its renderer is passed over and keeps a
    // material without the clip value.
    off->SetActive(false);
    auto* clip = view->AddComponent<UIEffectClipRect>();
    Frames(1);
    // Nothing assigned a scroll view, so the component falls back to the rectangle of its own
    // object.
    EXPECT_EQ(clip->m_ScrollView, rt);
    auto* r = fx->GetComponent<SpriteRenderer>();
    // The vector holds two corners, lower-left then upper-right, and not a corner and a size.
    EXPECT_EQ(r->sharedMaterial()->GetVector("_ClipRect"), (Vector4{-3, -2, 3, 5}));
    // Writing the value gives the renderer a material of its own, so the shared one stays clear of
    // this view's rectangle.
    EXPECT_NE(r->sharedMaterial(), shared);
    EXPECT_FALSE(shared->HasProperty("_ClipRect")) << "others sharing the material are untouched";
    EXPECT_FALSE(off->GetComponent<SpriteRenderer>()->sharedMaterial()->HasProperty("_ClipRect"));
}

TEST_F(MaterialEffectsTest, SpriteOutlineWritesPerObjectValues) {
    GameObject* go = GameObject::Create("Tile");
    auto* r = go->AddComponent<SpriteRenderer>();
    auto tex = std::make_shared<Texture2D>(256, 512);
    r->SetSprite(Sprite::Create(tex, {64, 128, 64, 128}));
    auto shared = Material::Create("Sprites/Outline");
    r->SetSharedMaterial(shared);
    // A block set earlier must survive: the outline has to read the renderer's block, add its
    // values and write it back, because setting a fresh block would drop the other names.
    MaterialPropertyBlock other;
    other.SetFloat("_Other", 7);
    r->SetPropertyBlock(other);
    auto* outline = go->AddComponent<SpriteOutline>();
    outline->color = {1, 0, 0, 1};
    outline->outlineSize = 3;
    Frames(1);
    MaterialPropertyBlock b;
    r->GetPropertyBlock(b);
    EXPECT_EQ(b.GetFloat("_Outline"), 1);
    EXPECT_EQ(b.GetColor("_OutlineColor"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(b.GetFloat("_OutlineSize"), 3);
    // The sprite's rectangle as two corners in texture fractions: 64 / 256 and 128 / 512 give 0.25
    // each, and (64 + 64) / 256 and (128 + 128) / 512 give 0.5.
    EXPECT_EQ(b.GetVector("_Rect"), (Vector4{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(b.GetFloat("_Other"), 7) << "values under other names survive";
    // The values reach drawing through a material that combines the shared one with the block.
    EXPECT_EQ(r->materialForDrawing()->GetFloat("_OutlineSize"), 3);
    EXPECT_FALSE(shared->HasProperty("_Outline")) << "the material itself is never changed";
    outline->SetEnabled(false);
    r->GetPropertyBlock(b);
    // The fallback of -1 tells a stored 0 from a missing value. Disabling only switches the
    // outline off; the size stays in the block.
    EXPECT_EQ(b.GetFloat("_Outline", -1), 0);
    EXPECT_EQ(b.GetFloat("_OutlineSize"), 3);
    r->SetSprite(Sprite::Create(tex, {0, 0, 256, 512}));
    // Enabling writes the values again at once, with no frame run, and so picks up the sprite that
    // was swapped in meanwhile. The full texture gives corners (0, 0) and (1, 1).
    outline->SetEnabled(true);
    r->GetPropertyBlock(b);
    EXPECT_EQ(b.GetVector("_Rect"), (Vector4{0, 0, 1, 1}));
}

TEST_F(MaterialEffectsTest, ChangeOutlineEnablesDarkOpaqueBlack) {
    GameObject* go = GameObject::Create("Tile");
    auto* r = go->AddComponent<SpriteRenderer>();
    auto shared = Material::Create("Sprites/Outline");
    r->SetSharedMaterial(shared);
    auto* c = go->AddComponent<ChangeOutline>();
    c->brightColor = {1, 1, 0, 1};
    // Switching the outline on writes the bright colour to the renderer's own material, which is
    // why the shared one is still without the property at the end.
    c->SetOutline(true);
    EXPECT_EQ(r->sharedMaterial()->GetColor("_Emission2"), (Color{1, 1, 0, 1}));
    c->SetEnabled(false);
    // Enabling resets the colour to opaque black, so an outline that was bright before has to be
    // switched on again.
    c->SetEnabled(true);
    EXPECT_EQ(r->sharedMaterial()->GetColor("_Emission2"), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(shared->HasProperty("_Emission2"));
}

TEST_F(MaterialEffectsTest, TheBlurRunsOnTheCamerasFinishedImage) {
    WorldCameras::EnsureRegistered();
    GameObject* camGo = GameObject::Create("BlurCam");
    camGo->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    // The view is 2 units high on 40 pixels, 20 pixels per unit, the same scale as the sprite's.
    // The dot therefore covers pixels 15 to 24, which makes 14 the last black pixel and 15 the
    // first white one.
    cam->SetOrthographicSize(1);
    cam->SetBackgroundColor({0, 0, 0, 1});
    cam->SetTargetTexture(std::make_shared<RenderTexture>(40, 40));
    GameObject* spriteGo = GameObject::Create("Dot");
    spriteGo->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(
        std::make_shared<Texture2D>(10, 10, Color32{255, 255, 255, 255}), {0, 0, 10, 10}, {0.5f, 0.5f}, 20));
    // Rendered once before the blur is added, to have the sharp picture to compare with.
    cam->Render();
    const Color32 sharpEdge = cam->targetTexture()->GetPixel(14, 20);
    auto* blur = camGo->AddComponent<PostProcessingBlur>();
    blur->postprocessMaterial->SetFloat("_BlurSize", 3);
    blur->postprocessMaterial->SetFloat("_Iterations", 1);
    cam->Render();
    const Color32 soft = cam->targetTexture()->GetPixel(14, 20);
    EXPECT_EQ(sharpEdge.r, 0);
    EXPECT_GT(soft.r, 0) << "light spreads past the dot's edge";
    EXPECT_LT(cam->targetTexture()->GetPixel(15, 20).r, 255) << "and its edge is softened";
    EXPECT_EQ(RenderTexturePool::inUse(), 0);
    // A disabled hook is left out of the render, so the pixel must match the first picture exactly
    // and not just roughly.
    blur->SetEnabled(false);
    cam->Render();
    EXPECT_EQ(cam->targetTexture()->GetPixel(14, 20), sharpEdge) << "disabled: the image goes out unchanged";
}

// The hook's result is kept and shown again while both the drawn picture and the hook's version
// stay the same. A change in either one runs the hook once more, and version 0 turns the reuse
// off. The run counts build up through the whole test, so the order of the steps matters.
TEST_F(MaterialEffectsTest, AStillScreenCameraPutsOutItsLastHookedPictureAgain) {
    WorldCameras::EnsureRegistered();
    Screen::SetSize(40, 40);
    GameObject* camGo = GameObject::Create("Cam");
    camGo->transform()->SetLocalPosition({0, 0, -10});
    // No target texture is set, so this camera draws to the screen and is picked up by the collect
    // call.
    camGo->AddComponent<Camera>()->SetOrthographicSize(1);
    auto* hook = camGo->AddComponent<CountingHook>();
    GameObject* dot = GameObject::Create("Dot");
    dot->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(
        std::make_shared<Texture2D>(10, 10, Color32{255, 255, 255, 255}), {0, 0, 10, 10}, {0.5f, 0.5f}, 20));
    // One call stands for one frame: it gathers the draw commands without rendering them, which is
    // enough to make the hook run.
    auto frame = [] {
        DrawList list;
        RenderSources::Collect(list, 40, 40);
        return list;
    };
    frame();
    frame();
    EXPECT_EQ(hook->runs, 1) << "nothing changed";
    hook->version = 2;
    frame();
    EXPECT_EQ(hook->runs, 2) << "the hook's settings changed";
    // A move of 0.1 units is 2 pixels at this scale, enough to change the picture while the hook's
    // version stays at 2.
    dot->transform()->SetLocalPosition({0.1f, 0, 0});
    frame();
    EXPECT_EQ(hook->runs, 3) << "the picture changed";
    hook->version = 0;
    frame();
    frame();
    // Two frames with version 0 add two runs, 3 + 2 = 5, although nothing moved between them.
    EXPECT_EQ(hook->runs, 5) << "a hook without a version runs every frame";
    hook->SetEnabled(false);
    const DrawList plain = frame();
    EXPECT_EQ(hook->runs, 5);
    ASSERT_FALSE(plain.commands.empty());
    // With the hook off, the commands must still end in one that carries a texture, so the dot has
    // not vanished along with the hooked picture.
    EXPECT_NE(plain.commands.back().texture, nullptr) << "the sprite draws as it is";
}
