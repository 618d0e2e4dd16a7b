// The decoration task dialogs on their shipped templates: what each lists, what a tap stores at
// once, and that each ends exactly once, with its feedback, whatever the player taps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "makeover/DecorationDialogFixture.h"
#include "makeover/decoration/BookDinnerDialog.h"
#include "makeover/decoration/DifferClickTaskDialog.h"
#include "makeover/decoration/NailArtDialog.h"
#include "makeover/decoration/PumpkinDialog.h"
#include "makeover/decoration/SpecialTaskCommonDialog.h"

using namespace DrelkGame;

namespace {

// False for a null form, a path that is not found and an object under an inactive parent alike. A
// check that expects false therefore also passes when the path is misspelt.
bool Active(UGuiForm* form, const std::string& path) {
    Engine::Transform* t = form ? form->transform()->Find(path) : nullptr;
    return t && t->gameObject()->activeInHierarchy();
}
// Unlike Active this needs a form that is not null. A path that is not found, or an object without
// a Text, reads as "", just like an empty label.
std::string TextAt(UGuiForm* form, const std::string& path) {
    Engine::Transform* t = form->transform()->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "";
}
template <class Pool>
int SelectedCount(const Pool& pool) {
    int n = 0;
    for (int i = 0; i < pool.Count(); ++i) n += pool.GetItem(i)->IsSelected();
    return n;
}

class BookDinnerDialogTest : public DecorationDialogTest {
  protected:
    // The number is cast to the enum unchecked, which lets a test pass a step such as 0. The
    // counter lives in the fixture, so it adds up over several dialogs opened in one test.
    BookDinnerDialog* OpenStep(int step) {
        auto data = std::make_shared<BookDinnerDialogData>();
        data->dinnerProcessType = static_cast<DinnerProcessType>(step);
        data->ConfirmBlock = [this] { ++confirmed; };
        return Open<BookDinnerDialog>(kDinner, data);
    }
    int confirmed = 0;
};

TEST_F(BookDinnerDialogTest, TheRestaurantStepListsEveryRestaurantAndStoresEachTap) {
    // Starting from 3 makes the store on opening visible: the saved type becomes 1 before anything
    // is tapped.
    User().SetRestaurantType(3);
    BookDinnerDialog* d = OpenStep(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->CellList.Count(), 3) << "whatever the character's restaurant";
    EXPECT_EQ(TextAt(d, d->Title), "Choose a restaurant");
    EXPECT_EQ(Current().RestaurantType, 1) << "the first is stored on opening";
    EXPECT_EQ(Current().DinnerScenesSkin, "scenes/scenes2-1");
    // Cells count from 0 and restaurant types from 1, so cell 1 stores type 2 and
    // "scenes/scenes2-2".
    d->CellList.GetItem(1)->Click();
    EXPECT_EQ(Current().RestaurantType, 2);
    EXPECT_EQ(Current().DinnerScenesSkin, "scenes/scenes2-2");
    EXPECT_EQ(SelectedCount(d->CellList), 1);
    EXPECT_TRUE(d->CellList.GetItem(1)->IsSelected());
    Seconds(0.6);
    EXPECT_TRUE(Active(d, d->BottomeBar)) << "the bar slides in";
    d->ClickConfirm();
    EXPECT_TRUE(Active(d, d->BlingAnimator)) << "the restaurant step celebrates with the bling";
    d->ClickConfirm();  // a second press within the 1.5 s
    Seconds(2);
    EXPECT_EQ(Form(kDinner), nullptr);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(BookDinnerDialogTest, LaterStepsOfferOnlyTheCharactersRestaurant) {
    // Restaurant 3 narrows the rose step to its own two roses, and the first of them,
    // "rose/rose3-1", is stored on opening.
    User().SetRestaurantType(3);
    BookDinnerDialog* d = OpenStep(2);
    ASSERT_EQ(d->CellList.Count(), 2);
    EXPECT_EQ(TextAt(d, d->CollectionCell + "/Label"), "Lilac Roses");
    EXPECT_EQ(Current().DinnerRoseSkin, "rose/rose3-1");
    d->ClickConfirm();
    EXPECT_TRUE(Active(d, d->ThirdAnimator));
    Seconds(2);
    EXPECT_EQ(confirmed, 1);
    // A character with no restaurant (and the skin manager's step 0) sees nothing and closes.
    for (int step : {3, 0}) {
        SCOPED_TRACE(step);
        User().SetRestaurantType(0);
        d = OpenStep(step);
        EXPECT_EQ(d->CellList.Count(), 0);
        EXPECT_FALSE(Active(d, d->BottomeBar));
        // The two waits bracket the automatic close: the form is still there after 1.4 s and gone
        // after 1.7 s.
        Seconds(1.4);
        EXPECT_NE(Form(kDinner), nullptr);
        Seconds(0.3);
        EXPECT_EQ(Form(kDinner), nullptr);
    }
    // One from the confirmed rose step and one from each of the two empty steps, since a dialog
    // that closes by itself runs the confirm block too.
    EXPECT_EQ(confirmed, 3);
}

TEST_F(BookDinnerDialogTest, TheCombinedStepStoresTheCandleThenTheRose) {
    struct Case {
        std::string skinPath, candle, rose;
        int errors;
    };
    // The path is split at the comma, the first part stored as the candle and the second as the
    // rose. With "candle/only" there is no second part: the candle is still stored, the rose stays
    // empty and one error is logged.
    for (const Case& c : {Case{"candle/candle1-3,rose/rose1-3", "candle/candle1-3", "rose/rose1-3", 0},
                          Case{"candle/only", "candle/only", "", 1}}) {
        SCOPED_TRACE(c.skinPath);
        Replace<DRDinnerSkin>("|1|2|" + c.skinPath + "|Mix|mix1|1|5\n");
        User().SetRestaurantType(1);
        // The first case leaves a candle and a rose in the save. Without clearing them the second
        // case would find "rose/rose1-3" where it expects nothing.
        User().SetDinnerSkinPath(2, "");
        User().SetDinnerSkinPath(4, "");
        // The log keeps the lines of earlier cases, so only the difference belongs to this one.
        const int before = CountLogs("should name a candle and a rose");
        OpenStep(5);
        EXPECT_EQ(Current().DinnerCandleSkin, c.candle);
        EXPECT_EQ(Current().DinnerRoseSkin, c.rose);
        EXPECT_EQ(CountLogs("should name a candle and a rose") - before, c.errors);
        Seconds(0.1);
        // The form is closed and given a frame, so the next case opens a new dialog on its own
        // table row.
        dynamic_cast<BookDinnerDialog*>(Form(kDinner))->CloseView();
        Frames(1);
    }
}

class NailArtDialogTest : public DecorationDialogTest {};

TEST_F(NailArtDialogTest, APickedDesignIsSavedAtOnceAndTheFeedbackFollowsTheClose) {
    auto data = std::make_shared<NailArtDlgData>();
    int confirmed = 0;
    data->ConfirmBlock = [&] { ++confirmed; };
    data->task = Entry(213);
    NailArtDialog* d = Open<NailArtDialog>(kNail, data);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->CellList.Count(), 4);
    EXPECT_FALSE(Active(d, d->ConfrimBtn));
    // The third cell is the design "nail/nail-03". The confirm button is hidden until such a pick,
    // and the pick goes into the record of character 2, the one the fixture selected.
    d->CellList.GetItem(2)->Click();
    EXPECT_TRUE(Active(d, d->ConfrimBtn));
    EXPECT_EQ(SavedUserRecord()["CharactersDic"]["2"]["nailSkin"], "nail/nail-03")
        << "saved before confirming";
    d->ClickConfirm();
    // The second press lands while the dialog is already ending, and must add neither a second
    // confirm nor a second bubble.
    d->ClickConfirm();
    Seconds(0.9);
    EXPECT_NE(Form(kNail), nullptr);
    Seconds(0.3);
    EXPECT_EQ(Form(kNail), nullptr);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Feedbacks(), 1) << "one bubble for the task's one line";
}

TEST_F(NailArtDialogTest, WhileTheUiIsTestedNoBubbleShows) {
    UITestingMode::s_On = true;
    auto data = std::make_shared<NailArtDlgData>();
    data->task = Entry(213);
    // Nothing is picked and no confirm block is set, so this also covers a dialog that has to end
    // with an empty ConfirmBlock.
    Open<NailArtDialog>(kNail, data)->ClickConfirm();
    Seconds(1.2);
    EXPECT_EQ(Form(kNail), nullptr);
    EXPECT_EQ(Feedbacks(), 0);
}

class PumpkinDialogTest : public DecorationDialogTest {
  protected:
    // Confirm and close are counted apart because this dialog runs just the close action, and a
    // single counter could not show which of the two ran.
    PumpkinDialog* OpenTask(int id) {
        auto data = std::make_shared<PumpkinDialogData>();
        data->task = Entry(id);
        data->ConfirmBlock = [this] { ++confirmed; };
        data->closeAction = [this] { ++closed; };
        return Open<PumpkinDialog>(kPumpkin, data);
    }
    int confirmed = 0, closed = 0;
};

// The template's confirm button says "Confirm"; both pick dialogs put the dictionary's word on it.
TEST_F(PumpkinDialogTest, BothPickDialogsConfirmInThePlayersLanguage) {
    auto& words = Framework::Components::Get<Framework::LocalizationComponent>()->Manager();
    // The word is swapped for one that differs from the template's own, so a label left untouched
    // by the dialog would fail the check.
    words.RemoveRawString("36102");
    words.AddRawString("36102", "Bestätigen");
    auto nail = std::make_shared<NailArtDlgData>();
    nail->task = Entry(213);
    NailArtDialog* d = Open<NailArtDialog>(kNail, nail);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextAt(d, d->ConfrimBtn + "/Label"), "Bestätigen");
    PumpkinDialog* p = OpenTask(211);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TextAt(p, p->ConfrimBtn + "/Label"), "Bestätigen");
}

TEST_F(PumpkinDialogTest, TheCarvedShapePicksTheLightOfTheLightStep) {
    PumpkinDialog* d = OpenTask(211);
    ASSERT_EQ(d->CellList.Count(), 3);
    EXPECT_EQ(Current().pumkinShapeType, 0);
    EXPECT_EQ(Current().pumkinShapeSkin, "face/face-01") << "the first face is saved on opening";
    // Shapes count from 0, so the third cell is type 2 while its skin is "face/face-03". Type 0 is
    // thus a real choice, the first face, and not a sign of no choice.
    d->CellList.GetItem(2)->Click();
    EXPECT_EQ(Current().pumkinShapeType, 2);
    EXPECT_EQ(Current().pumkinShapeSkin, "face/face-03");
    d->ClickConfirm();
    Seconds(1.6);
    EXPECT_EQ(closed, 1) << "the close action runs as soon as the animation ends";
    EXPECT_NE(Form(kPumpkin), nullptr) << "the form waits for its bubble";
    // The form closes from the bubble's close action, so it would stay open if the bubble were not
    // dismissed.
    DismissBubble();
    EXPECT_EQ(Form(kPumpkin), nullptr);
    EXPECT_EQ(confirmed, 0) << "the pumpkin never runs its confirm block";

    // The light step has no choice of its own: the saved shape 2 picks the third light, and that
    // one cell is listed and stored on opening.
    d = OpenTask(212);
    ASSERT_EQ(d->CellList.Count(), 1);
    EXPECT_EQ(d->CellList.GetItem(0)->data->Id(), 20723) << "the light of the third shape";
    EXPECT_EQ(Current().pumkinLightSkin, "light/light-03");
    // The shape is an index into the lights, and 7 lies past the end. RefreshUI must give an empty
    // list there instead of reading beyond it.
    User().SetPumkinShapeType(7);
    d->RefreshUI();
    EXPECT_EQ(d->CellList.Count(), 0) << "a shape beyond the candidates offers nothing";
}

class SpecialTaskDialogTest : public DecorationDialogTest {
  protected:
    // This dialog's data takes the bare task row, where the nail and pumpkin dialogs take an Entry
    // with its skin rows.
    SpecialTaskCommonDialog* OpenTask(int id) {
        auto data = std::make_shared<SpecialTaskCommonDlgData>();
        data->task = TaskRow(id);
        data->ConfirmBlock = [this] { ++confirmed; };
        data->closeAction = [this] { ++closed; };
        return Open<SpecialTaskCommonDialog>(kSpecial, data);
    }
    int confirmed = 0, closed = 0;
};

TEST_F(SpecialTaskDialogTest, AConfirmedSofaIsSavedPlaysAndEndsAfterItsBubble) {
    SpecialTaskCommonDialog* d = OpenTask(301);
    ASSERT_EQ(d->CellList.Count(), 3);
    EXPECT_TRUE(Active(d, "TitleFrame"));
    EXPECT_EQ(TextAt(d, d->HomeTitle), "Pick a sofa for the loft");
    EXPECT_EQ(TextAt(d, d->CollectionCell + "/Label"), "Blue Velvet");
    d->CellList.GetItem(1)->Click();
    // A tap only tries the sofa on, unlike a tap in the nail or pumpkin dialog. The save changes
    // at ClickConfirm, before the animation has played.
    EXPECT_TRUE(Current().cacheSpecialSpineSkinList.empty()) << "trying saves nothing";
    d->ClickConfirm();
    EXPECT_EQ(Current().cacheSpecialSpineSkinList, std::vector<std::string>{"sofa/sofa_leather"});
    Seconds(1.4);
    EXPECT_EQ(closed, 1);
    // The close action comes with the end of the animation, the confirm block not until the bubble
    // is dismissed.
    EXPECT_EQ(confirmed, 0);
    DismissBubble();
    EXPECT_EQ(Form(kSpecial), nullptr);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(SpecialTaskDialogTest, WithoutEligibleLooksItClosesAfterASecondAndAHalf) {
    // The table is cut down to one look, whose row also names "cushion/never_won", and the dialog
    // then has no cell to offer.
    Replace<DRSpecialTaskSkin>(
        "|1|3|sofa/sofa_velvet|cushion/"
        "never_won|-1.0|-1.0|-1.0|-1.0|-1.0|-1.0|-1.0|s|t|-1|-1.0|-1.0|-1.0|-1.0|-1\n");
    SpecialTaskCommonDialog* d = OpenTask(301);
    EXPECT_EQ(d->CellList.Count(), 0);
    EXPECT_FALSE(Active(d, d->BottomeBar));
    EXPECT_FALSE(Active(d, "TitleFrame"));
    Seconds(1.6);
    EXPECT_EQ(Form(kSpecial), nullptr);
    EXPECT_EQ(confirmed, 1);
}

class ClickTaskDialogTest : public DecorationDialogTest {
  protected:
    DifferClickTaskDialog* OpenTask(int id, bool finger = true) {
        auto data = std::make_shared<DifferClickTaskCommonDialogData>();
        data->task = TaskRow(id);
        // The row is dereferenced here, so the id must exist in the tasks table; 990 does only
        // when extraTasks supplies it.
        data->SpineId = TaskRow(id)->SpecialSpineId();
        data->SpineNeedShowFinger = finger;
        data->ConfirmBlock = [this] { ++confirmed; };
        data->closeAction = [this] { ++closed; };
        return Open<DifferClickTaskDialog>(kClick, data);
    }
    // A tapped target leaves the list, so tapping the front again hits the next one. The list must
    // not be empty, since front() on an empty vector is undefined.
    static void Tap(DifferClickTaskDialog* d) { d->ClickSpritesObjs.front()->onClick().Invoke(); }
    int confirmed = 0, closed = 0;
};

TEST_F(ClickTaskDialogTest, TheFingerShowsUntilTheFirstTapOfThatSceneAlsoAfterARestart) {
    DifferClickTaskDialog* d = OpenTask(302, false);
    EXPECT_FALSE(Active(d, d->FingerAnimator)) << "not asked for";
    d->CloseView();
    Frames(1);
    d = OpenTask(302);
    ASSERT_EQ(d->ClickSpritesObjs.size(), 4u);
    EXPECT_TRUE(Active(d, d->FingerAnimator));
    Tap(d);
    EXPECT_FALSE(Active(d, d->FingerAnimator));
    EXPECT_EQ(Current().cacheSpecialClickSpineSkinList, std::vector<std::string>{"garden/weed_1_gone"});
    // The first tap has to be remembered in the save. After the restart the old dialog pointer is
    // no longer used and the scene is opened anew.
    Restart();
    Frames(1);
    d = OpenTask(302);
    EXPECT_EQ(d->ClickSpritesObjs.size(), 4u) << "every target again, no leftovers";
    EXPECT_FALSE(Active(d, d->FingerAnimator)) << "once tapped, never again for that scene";
}

TEST_F(ClickTaskDialogTest, TheLastTapStartsTheAnimationAndTheBubbleEndsIt) {
    DifferClickTaskDialog* d = OpenTask(302);
    for (int i = 0; i < 3; ++i) Tap(d);
    EXPECT_EQ(TextAt(d, d->HomeTitle), "Sweep up the leaves");
    // This wait is longer than the 1.6 s the ending takes below, so a close count of 0 shows that
    // three taps of four start nothing.
    Seconds(2);
    EXPECT_EQ(closed, 0) << "targets remain";
    Tap(d);
    EXPECT_FALSE(Active(d, "TitleFrame")) << "the last target has no title";
    Seconds(1.6);
    EXPECT_EQ(closed, 1);
    DismissBubble();
    EXPECT_EQ(Form(kClick), nullptr);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Current().cacheSpecialClickSpineSkinList.size(), 4u);
}

class EmptyClickTaskTest : public ClickTaskDialogTest {
  protected:
    // A constructor runs before SetUp, so extraTasks is filled by the time AfterStart appends it
    // to the table.
    EmptyClickTaskTest() {
        // The garden task without its targets.
        std::istringstream rows(TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/Tasks.txt"));
        // The text "|302|1,2,3,4|" is 13 characters long, so exactly the id and the target list
        // are swapped for "|990|0|" and the other fields stay. Task 302 keeps its own row in the
        // table.
        for (std::string row; std::getline(rows, row);)
            if (auto at = row.find("|302|1,2,3,4|"); at != std::string::npos)
                extraTasks = row.replace(at, 13, "|990|0|") + "\n";
    }
};

TEST_F(EmptyClickTaskTest, ATaskWithoutTargetsStillPlaysAndCloses) {
    DifferClickTaskDialog* d = OpenTask(990);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ClickSpritesObjs.empty());
    EXPECT_FALSE(Active(d, d->FingerAnimator));
    // With nothing to tap, the animation starts without any input, and the close action and the
    // bubble follow as they do after a last tap.
    Seconds(1.6);
    EXPECT_EQ(closed, 1);
    DismissBubble();
    EXPECT_EQ(Form(kClick), nullptr);
    EXPECT_EQ(confirmed, 1);
}

}  // namespace

namespace {

TEST_F(PumpkinDialogTest, ABubbleThatCannotShowDoesNotKeepTheDialogOpen) {
    // The feedback form's row is missing: nothing can open it.
    std::istringstream rows(TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/UIForm.txt"));
    std::string kept;
    // Every row but the one with the feedback id is kept, so the dialogs themselves can still open
    // from the replaced table.
    for (std::string row; std::getline(rows, row);)
        if (row.find("|10103|") == std::string::npos) kept += row + "\n";
    Replace<DRUIForm>(kept);
    PumpkinDialog* d = OpenTask(204);
    ASSERT_NE(d, nullptr);
    d->ClickConfirm();
    Seconds(2);
    EXPECT_EQ(closed, 1);
    // DismissBubble is not called here: with no bubble to wait for, the dialog must close itself.
    EXPECT_EQ(Form(kPumpkin), nullptr);
    EXPECT_GE(CountLogs("the feedback form did not open"), 1);
}

}  // namespace
