// The tile game scene's top canvas (its sound and vibration toggles) and the board's feedback
// effects: the message banner, the victory mask and banner, compliments and the goal picture.
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/setting/SettingStore.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundGroup.h"
#include "match/MatchUiFixture.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileFxPool.h"
#include "match/effects/ComboEffect.h"
#include "match/effects/EncourgeText.h"
#include "match/effects/LevelMessageHandler.h"
#include "match/effects/LevelVictoryUI.h"
#include "match/effects/MatchGameTopCanvas.h"
#include "match/effects/TileFeedbackLayer.h"
#include "shell/constant/Constant.h"

using namespace DrelkGame;

namespace {

// Checks the feedback components by what they leave behind: active flags, colours, skeleton
// tracks, sounds played and settings on disk. SetUp adds to the base fixture the data path, the
// two sound groups and a canvas root, then replaces the shared hooks so that played sounds are
// collected in `sounds`. A test creates its component under that root, triggers it, and steps time
// with Frames and Seconds. The steps within a test add up to one timeline, so changing or
// inserting one moves the later checks. TearDown empties the hooks again before the base fixture
// is taken down.
class BoardFeedbackTest : public MatchUiTest {
  protected:
    void SetUp() override {
        MatchUiTest::SetUp();
        Engine::Application::SetDataPath(DRELK_DATA);  // the banner's skeletons
        auto* sound = Framework::Components::Get<Framework::SoundComponent>();
        ASSERT_TRUE(sound);
        // Groups are added only when missing, so one that is already registered is kept. Muted()
        // dereferences the group it looks up, so both must exist before a test asks.
        for (const char* g : {"Music", "Sound"})
            if (!sound->HasSoundGroup(g)) sound->AddSoundGroup(g, false, false, 1, 2);
        root = Engine::GameObject::CreateUI("Canvas");
        // The hooks are one shared object. They are emptied first, so nothing set earlier stays
        // installed beside the sound hook.
        TileBoardHooks::Get() = {};
        TileBoardHooks::Get().playSound = [this](const std::string& s) { sounds.push_back(s); };
    }
    void TearDown() override {
        // The sound hook captures this fixture, so it must not outlive the test.
        TileBoardHooks::Get() = {};
        MatchUiTest::TearDown();
    }
    // Builds a new canvas on each call. Settings have to be written before the call, because they
    // are read in the one frame run here; a second call shows what a newly opened screen would
    // make of the stored values.
    MatchGameTopCanvas* TopCanvas() {
        auto* top =
            Engine::GameObject::CreateUI("Top", root->transform())->AddComponent<MatchGameTopCanvas>();
        Frames(1);  // Start reads the settings
        return top;
    }
    bool Muted(const char* group) {
        return Framework::Components::Get<Framework::SoundComponent>()->GetSoundGroup(group)->Mute();
    }
    // What the store on disk holds now, as a run started after a kill would read it.
    bool StoredBool(const char* key, bool fallback) {
        // A second store is opened on the same database, so the answer comes from the file and not
        // from values the running store holds in memory. Callers pass the opposite of what they
        // expect as the fallback, so a key that was never written fails the check.
        Framework::SettingStore reread;
        EXPECT_TRUE(reread.Open(Engine::Preferences::Database()));
        return reread.GetBool(key, fallback);
    }

    Engine::GameObject* root = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(BoardFeedbackTest, FreshInstallShowsMusicAndSoundClosedAndVibrationOpen) {
    // The keys are removed, not set to false, so the markers show the defaults for values that
    // were never stored.
    Settings().RemoveSetting(Constant::Setting::MusicMuted);
    Settings().RemoveSetting(Constant::Setting::SoundMuted);
    Settings().RemoveSetting(Constant::Setting::VibrateMuted);
    MatchGameTopCanvas* top = TopCanvas();
    EXPECT_TRUE(top->musicClose->activeSelf());
    EXPECT_TRUE(top->soundClose->activeSelf());
    EXPECT_FALSE(top->vibrateClose->activeSelf());
    EXPECT_TRUE(top->settingBtn->activeSelf());
    EXPECT_FALSE(top->valueArea->activeSelf());
    EXPECT_FALSE(top->backBtn->activeSelf());
    top->OnSettingBtnClick();
    EXPECT_TRUE(top->settingPage->activeSelf());
    top->OnSettingBtnClick();
    EXPECT_FALSE(top->settingPage->activeSelf());
}

TEST_F(BoardFeedbackTest, TwoMusicTapsRestoreMarkerGroupAndStoredValue) {
    // Both start unmuted on purpose. With nothing stored, music and sound begin closed, and the
    // first tap would then open them instead.
    Settings().SetBool(Constant::Setting::MusicMuted, false);
    Settings().SetBool(Constant::Setting::SoundMuted, false);
    MatchGameTopCanvas* top = TopCanvas();
    ASSERT_FALSE(top->musicClose->activeSelf());
    top->OnMusicClick();
    EXPECT_TRUE(top->musicClose->activeSelf());
    EXPECT_TRUE(Muted("Music"));
    EXPECT_TRUE(StoredBool(Constant::Setting::MusicMuted, false));
    // The toggles are independent: muting the music must leave the Sound group as it was.
    EXPECT_FALSE(Muted("Sound"));
    top->OnMusicClick();
    EXPECT_FALSE(top->musicClose->activeSelf());
    EXPECT_FALSE(Muted("Music"));
    EXPECT_FALSE(StoredBool(Constant::Setting::MusicMuted, true));
    top->OnSoundClick();
    EXPECT_TRUE(Muted("Sound"));
    EXPECT_TRUE(StoredBool(Constant::Setting::SoundMuted, false));
}

// The vibration choice is on disk as soon as it is tapped, so a kill right after keeps it.
TEST_F(BoardFeedbackTest, VibrationTapIsStoredAtOnce) {
    MatchGameTopCanvas* top = TopCanvas();
    top->OnVibrateClick();
    EXPECT_TRUE(top->vibrateClose->activeSelf());
    EXPECT_TRUE(StoredBool(Constant::Setting::VibrateMuted, false));
    top->OnVibrateClick();
    EXPECT_FALSE(StoredBool(Constant::Setting::VibrateMuted, true));
    // The value is changed in the store, not through a tap, so the marker on the new canvas can
    // only come from reading the setting.
    Settings().SetBool(Constant::Setting::VibrateMuted, true);
    EXPECT_TRUE(TopCanvas()->vibrateClose->activeSelf());
}

TEST_F(BoardFeedbackTest, MessageFadesInHoldsAndOutAndIgnoresTheSameText) {
    LevelMessageHandler* h = LevelMessageHandler::Create(root->transform());
    auto alpha = [h] { return h->messageText->color().a; };
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    h->ShowMessage("Hello");
    Seconds(0.2);
    // 0.2 s into a fade of 1/3 s is about 60 percent of the way, so the alpha lies strictly
    // between the two bounds.
    const float mid = alpha();
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 1.0f);
    h->ShowMessage("Hello");  // the same text does not restart the fade
    Frames(1);
    EXPECT_GT(alpha(), mid);
    Seconds(0.5);  // faded in, holding
    EXPECT_GE(alpha(), 1.0f);
    Seconds(1.5);  // 2.2 s: 2 s of hold after the 1/3 s fade-in are not over yet
    EXPECT_GE(alpha(), 1.0f);
    // About 2.45 s in. The hold ended near 1/3 + 2 = 2.33 s, so the text is now fading out; 0.4 s
    // later it is gone.
    Seconds(0.25);
    EXPECT_LT(alpha(), 1.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(h->currentText, "");
    // A new text in the middle of a fade starts again from nothing.
    h->ShowMessage("One", 1.0f);
    Seconds(0.6);
    h->ShowMessage("Two", 1.0f, {0, 0, 1, 1});
    EXPECT_EQ(h->messageText->text(), "Two");
    Frames(1);
    // "One" had 0.6 s to fade in, so an alpha under 0.2 just one frame after the second call shows
    // that the new text dropped it back to zero first.
    EXPECT_LT(alpha(), 0.2f);
    const Engine::Color c = h->messageText->color();
    EXPECT_NEAR(c.r, 0.81f, 1e-4);  // the colour passed is not used
    EXPECT_NEAR(c.b, 0.02f, 1e-4);
}

TEST_F(BoardFeedbackTest, VictoryShowsMaskAndBannerForThreeAndAHalfSeconds) {
    auto* layer = Engine::GameObject::CreateUI("Fx", root->transform())->AddComponent<TileFeedbackLayer>();
    // Nothing here calls LevelMessageHandler::Create: once the layer has been added, Instance()
    // must already give a handler with its mask.
    LevelMessageHandler* h = LevelMessageHandler::Instance();
    ASSERT_TRUE(h && h->mask);
    ASSERT_TRUE(TileFeedbackLayer::ShowVictory());
    // ShowVictory only reports success, so the banner is found by its component among the layer's
    // children.
    LevelVictoryUI* banner = nullptr;
    for (int i = 0; i < layer->transform()->childCount(); ++i)
        if (auto* v = layer->transform()->GetChild(i)->GetComponent<LevelVictoryUI>()) banner = v;
    ASSERT_TRUE(banner);
    Frames(2);
    EXPECT_TRUE(h->mask->gameObject()->activeSelf());
    EXPECT_NEAR(h->mask->color().a, LevelMessageHandler::kMaskAlpha, 1e-3);
    EXPECT_TRUE(banner->effectOne->activeSelf());
    // The dog is not switched on together with the sparkles; it appears within the next quarter of
    // a second.
    EXPECT_FALSE(banner->SkeletonDog->activeSelf());
    // The figure and the title are skeletons playing their animation once on track 0.
    for (auto [graphic, name] :
         {std::pair{banner->dogGraphic(), "animation2"}, std::pair{banner->textGraphic(), "animation"}}) {
        ASSERT_TRUE(graphic && graphic->valid()) << name;
        auto entry = graphic->state()->GetCurrent(0);
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->animationName(), name);
        // Playing once is what lets the dog stay on its last key, which is checked further down by
        // the attachment name "dog_17".
        EXPECT_FALSE(entry->loop());
    }
    Engine::Skeleton* dog = banner->dogGraphic()->skeleton();
    Seconds(0.25);
    EXPECT_TRUE(banner->SkeletonDog->activeSelf());
    EXPECT_TRUE(banner->SkeletonText->activeSelf());
    // The attachment in slot 0 tells which picture of the dog is showing, so its name marks how
    // far the animation has come.
    EXPECT_NE(dog->slots()[0].attachmentName(), "dog") << "the dog is still jumping in";
    Seconds(0.3);  // the title's plate has grown: its words show
    EXPECT_TRUE(banner->SkeletonText->transform()->Find("text")->gameObject()->activeSelf());
    Seconds(1.2);
    EXPECT_EQ(dog->slots()[0].attachmentName(), "dog_17") << "held on the last key";
    Seconds(0.9);  // 2.7 s: the sparkles go, the banner sweeps up
    EXPECT_FALSE(banner->effectOne->activeSelf());
    EXPECT_GT(banner->bg->transform()->localPosition().y, 0.0f);
    Seconds(0.3);  // the plate shows, and the dog and the title ride up on it
    const float plate = banner->bg->transform()->localPosition().y;
    EXPECT_GT(banner->bg->color().a, 0.2f);
    // The offsets from the plate are compared, not the heights themselves, so the check holds
    // wherever the sweep has got to. One unit of slack is allowed.
    EXPECT_NEAR(banner->SkeletonDog->transform()->localPosition().y - plate, LevelVictoryUI::kDogY, 1);
    EXPECT_NEAR(banner->SkeletonText->transform()->localPosition().y - plate, LevelVictoryUI::kTitleY, 1);
    // The steps so far add up to 2.95 s. At 45 frames a second 22 frames are about 0.49 s, which
    // stops just short of the 3.5 s at which the mask begins to fade.
    Frames(22);  // 3.45 s: the mask still holds
    EXPECT_NEAR(h->mask->color().a, LevelMessageHandler::kMaskAlpha, 1e-3);
    Seconds(0.15);  // 3.6 s: the banner is at rest, the mask fades
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(banner->dogGraphic()->state()->GetCurrent(0)) << "its tracks are cleared";
    EXPECT_LT(h->mask->color().a, LevelMessageHandler::kMaskAlpha);
    // The mask's object stays active while it fades and is switched off only afterwards, which the
    // check 0.4 s later sees.
    EXPECT_TRUE(h->mask->gameObject()->activeSelf());
    Seconds(0.4);
    EXPECT_FALSE(h->mask->gameObject()->activeSelf());
    // The next win reuses the resting banner.
    const int children = layer->transform()->childCount();
    ASSERT_TRUE(TileFeedbackLayer::ShowVictory());
    EXPECT_EQ(layer->transform()->childCount(), children);
    // Destroyed at once and not at the end of the frame, because the next two checks run without a
    // frame between. ShowVictory then has no layer to show on and returns false, and the layer's
    // playEffect hook is gone with it.
    Engine::Object::DestroyImmediate(layer->gameObject());
    EXPECT_FALSE(TileFeedbackLayer::ShowVictory());
    EXPECT_FALSE(TileBoardHooks::Get().playEffect);
}

TEST_F(BoardFeedbackTest, ComplimentShowsItsTypesPictureAndMakesTheFinishBurstOnce) {
    ComboEffect* combo = ComboEffect::Create(root->transform());
    combo->Show(ComplimentType::IN_VOUGUE);
    // The whole list is compared, so this also proves that Show played exactly one sound.
    EXPECT_EQ(sounds, std::vector<std::string>{"vougue"});
    EXPECT_EQ(combo->m_ComboImg->sprite(), combo->spritesList[3]);
    EXPECT_EQ(combo->m_ComboText->text(), "Great");
    EXPECT_TRUE(combo->wordEffect);
    Seconds(0.2);
    EXPECT_GT(combo->m_ComboImg->color().a, 0.9f);
    Seconds(1.2);  // 1.4 s: all over
    EXPECT_FALSE(combo->gameObject()->activeSelf());
    EXPECT_FALSE(combo->wordEffect);
    // Each compliment is played out before the next starts. After three in all, finishEffectsMade
    // must still be 1: the burst is made for the first and not again.
    for (auto t : {ComplimentType::BEAUTIFUL, ComplimentType::AVANT_GRADE}) {
        combo->Show(t);
        Seconds(1.4);
    }
    EXPECT_EQ(combo->finishEffectsMade, 1);
    EXPECT_EQ(sounds.back(), "avantgrade");
    // A type with no picture of its own, here 9, falls back to the first picture in the list.
    EXPECT_EQ(combo->GetEncourgeSprite(static_cast<ComplimentType>(9)), combo->spritesList[0]);
    EXPECT_TRUE(combo->GetGoalAchieveSpite());
}

TEST_F(BoardFeedbackTest, QuickTriplesBringComplimentsInTurn) {
    auto* layer = Engine::GameObject::CreateUI("Fx", root->transform())->AddComponent<TileFeedbackLayer>();
    // One cleared triple reaches the layer as three matchExplosion effects, one per tile. The
    // layer counts the three as a single step of the combo, which is why the combo is 1 after the
    // first call.
    auto clear = [] {
        for (int i = 0; i < 3; ++i) TileBoardHooks::Get().PlayEffect("matchExplosion", {0, 0, 0});
    };
    clear();
    EXPECT_EQ(layer->combo, 1);
    EXPECT_TRUE(sounds.empty());
    Seconds(1.0);
    clear();
    EXPECT_EQ(sounds, std::vector<std::string>{"beautiful"});
    Seconds(1.0);
    clear();
    EXPECT_EQ(sounds.back(), "dazzling");
    Seconds(3.5);  // too slow: the combo starts again
    clear();
    EXPECT_EQ(layer->combo, 1);
    // Still the two sounds from before the pause: the first clear of a new combo earns no
    // compliment.
    EXPECT_EQ(sounds.size(), 2u);
    // The board's last triple clears once the victory banner is up: no compliment behind it.
    ASSERT_TRUE(TileFeedbackLayer::ShowVictory());
    Seconds(0.3);
    // Counted after the banner is up, so that any sound the victory makes itself is not taken for
    // a compliment.
    const size_t heard = sounds.size();
    clear();
    // The clear behind the banner still raises the combo from 1 to 2; only its picture and sound
    // are held back.
    EXPECT_EQ(layer->combo, 2);
    EXPECT_FALSE(layer->comboEffect->gameObject()->activeSelf());
    EXPECT_EQ(sounds.size(), heard);
}

// The board's bursts come from its pool and go back once played: a second clear reuses them.
TEST_F(BoardFeedbackTest, BurstsAreTakenFromTheBoardsPoolAndGoBack) {
    Engine::GameObject::CreateUI("Fx", root->transform())->AddComponent<TileFeedbackLayer>();
    auto* pool = Engine::GameObject::Create("TileFxPool")->AddComponent<TileFxPool>();
    // The first round makes the bursts and hands them back, the second has to draw on those.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) TileBoardHooks::Get().PlayEffect("matchExplosion", {0, 0, 0});
        TileBoardHooks::Get().PlayEffect("fishExplosion2", {0, 0, 0});
        // In the second round this shows that the three waiting bursts were really taken out. They
        // are back half a second later.
        EXPECT_EQ(pool->Idle(TileFxPool::Kind::MatchExplosion), 0u);
        Seconds(0.5);
        EXPECT_EQ(pool->Idle(TileFxPool::Kind::MatchExplosion), 3u);
        EXPECT_EQ(pool->Idle(TileFxPool::Kind::FishExplosion2), 1u);
    }
    // Three match bursts and one fish burst make four. Idle bursts stay children of the pool, so a
    // burst made anew in round two would raise the count.
    EXPECT_EQ(pool->transform()->childCount(), 4) << "the second clear made no new objects";
    // The pool was created without a parent, so it does not go away with the canvas root.
    Engine::Object::Destroy(pool->gameObject());
}

TEST_F(BoardFeedbackTest, GoalPictureIsClearAboutASecondAndAHalfAfterItStarts) {
    EncourgeText* e = EncourgeText::Create(root->transform());
    e->SetEncourgeType(EncourgeText::EncourgeType::goalComplete);
    EXPECT_EQ(e->encourgeImage->sprite(), e->goalCompleteSprite);
    e->StartAnimation();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(e->encourgeImage->color().a, 1.0f);
    Seconds(0.3);
    // 1.3 s after the start the picture is partly faded, and by 1.55 s it is fully clear.
    const float a = e->encourgeImage->color().a;
    EXPECT_LT(a, 1.0f);
    EXPECT_GT(a, 0.0f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(e->encourgeImage->color().a, 0.0f);
    // Switching the object off and on brings the picture back at full alpha, so the same object
    // can be shown again after a fade.
    e->gameObject()->SetActive(false);
    e->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(e->encourgeImage->color().a, 1.0f);
}

}  // namespace
