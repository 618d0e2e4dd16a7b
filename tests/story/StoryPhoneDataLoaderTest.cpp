// The phone screens' data and the overlays in a story file: typed by their `kind`, every field by
// name, and refused with one message naming the file and the object when they do not fit.
#include "StoryFixture.h"
#include "story/phone/StoryMessage.h"
#include "story/phone/StoryPendants.h"
#include "story/phone/StoryPhoneData.h"

using namespace DrelkGame;

namespace {
// A part whose talk "t" has the given foreground, with the given prefab data and pendants.
std::string File(const std::string& foreground, const std::string& prefabData,
                 const std::string& pendants = "[]") {
    // Both arrays arrive as JSON text and are pasted in without quotes, so a caller passes the
    // brackets too. The talk "next" gives the branches in the test data something to point at.
    return R"({"format": 1, "prefabData": )" + prefabData + R"(, "pendants": )" + pendants +
           R"(, "talks": [{"id": "t", "isAutoEnd": true, "autoEndTime": 1, "foreground": )" + foreground +
           R"(}, {"id": "next", "isAutoEnd": true, "autoEndTime": 1}],
           "scenes": [{"id": "s", "talks": ["t", "next"]}], "part": {"scenes": ["s"]}})";
}
// A valid foreground that needs an object "d", so a case using it can vary the data or the
// overlays alone.
const char* kNarratorScreen = R"({"type": "Prefab", "kind": "Narrator", "prefabData": "d"})";
}  // namespace

// One part carries two kinds of prefab data and two kinds of overlay. The talk refers to "chat"
// alone; the other three objects are typed all the same and are reached through the part's owning
// lists, in file order.
TEST_F(StoryTest, PhoneDataAndOverlaysLoadAsTheirKinds) {
    auto part = Part(File(
        R"({"type": "Prefab", "kind": "Message", "prefabData": "chat"})",
        R"([{"id": "chat", "kind": "Message", "date": "Sat 14 June", "shakePhone": true,
                               "highlightTalk": {"name": "Chloe", "content": "Up?", "avatar": "Story/Art/Phone:avatar_chloe"},
                               "talkList": [{"content": "Pick", "isSelf": true, "status": "Read",
                                             "talkContent": [{"id": 1, "score": 20, "content": "paid"}, {"id": 2, "content": "free"}]}]},
                              {"id": "pics", "kind": "ImageSelections", "Selections": [{"Desc": "A", "nextTalk": "next"}]}])",
        R"([{"id": "call", "kind": "PhoneCall", "obj": "templates/story/PhoneCall.json", "phoneCallType": "GiveCall",
                               "talkNum": 3, "showTalkCount": 2},
                              {"id": "live", "kind": "LiveStreaming", "obj": "templates/story/LiveStream.json",
                               "totalBullets": [{"bulletList": [{"sender": "a", "content": "b", "contentLocalizationId": 7}]}]}])"));
    ASSERT_TRUE(part);
    const StoryForeground& f = *part->ownedTalks.front().foreground;
    // The JSON gives only the kind "Message"; the template path is filled in from it.
    EXPECT_EQ(f.prefab, "templates/story/Message.json");
    // The foreground's text id has become a pointer to the loaded object, and the cast proves that
    // the object has the type of its kind.
    auto* chat = dynamic_cast<const StoryMessage*>(f.prefabData);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->shakePhone);
    // The JSON leaves this field out.
    EXPECT_TRUE(chat->showButton) << "the default";
    // No localization id is given for the name, so the literal text comes back.
    EXPECT_EQ(chat->highlightTalk.LocalizationName(), "Chloe");
    // The size is asserted first, because the checks after it index the list.
    ASSERT_EQ(chat->talkList.size(), 1u);
    EXPECT_EQ(chat->talkList[0].status, MessageTalkStatus::Read);
    EXPECT_EQ(chat->talkList[0].talkContent[0].score, 20);
    auto* pics = dynamic_cast<const StoryImageSelections*>(part->ownedPrefabData[1].get());
    ASSERT_NE(pics, nullptr);
    // A branch is compared by address: the id "next" must lead to the part's own second talk and
    // not to a copy of it.
    EXPECT_EQ(pics->Selections[0].nextTalk, &part->ownedTalks[1]);
    auto* call = dynamic_cast<const StoryPhoneCall*>(part->ownedPendants[0].get());
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->phoneCallType, PhoneCallType::GiveCall);
    // The overlay sets talkNum to 3 and showTalkCount to 2, so a mix-up of the two counters would
    // show here.
    EXPECT_EQ(call->showTalkCount, 2);
    auto* live = dynamic_cast<const StoryLiveStreaming*>(part->ownedPendants[1].get());
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->totalBullets[0].bulletList[0].contentLocalizationId, 7);
}

// Each case is a whole story file with one thing wrong. The loader has to return no part and a
// single text that names the file, the object and the reason; the table holds the part of that
// text that tells the case apart.
TEST_F(StoryTest, PhoneDataThatDoesNotFitIsRefusedNamingTheFileAndTheObject) {
    // Several cases cut the closing bracket off this array with substr and append a second object.
    // The valid "d" stays in front, so the talk's foreground still resolves and the added object
    // is the one at fault.
    const std::string narrator = R"([{"id": "d", "kind": "Narrator", "content": "x"}])";
    // One byte over the bound. The expected message says 2001 bytes, so the bound is 2000, and a
    // change of the constant has to change that text as well.
    const std::string longText(StoryPartLoader::kMaxTextBytes + 1, 'a');
    // `what` only labels a failure, `text` is the file and `message` a piece of the expected
    // error. Misspellings in the inputs, such as 'contnet', are the subject of their case and must
    // stay. Message places count from 0, so "message 1" is the second one, and the first message
    // "a" is there to put the lone reply at that place.
    struct Case {
        std::string what, text, message;
    } cases[] = {
        {"data of another kind",
         File(R"({"type": "Prefab", "kind": "Message", "prefabData": "d"})", narrator),
         "talk 't' foreground shows the screen 'Message' with the prefab data 'd', which does not fit it"},
        {"no data for a screen that needs it", File(R"({"type": "Prefab", "kind": "Narrator"})", "[]"),
         "shows the screen 'Narrator' with no prefab data"},
        {"data for a screen that reads none",
         File(R"({"type": "Prefab", "kind": "PhoneShake", "prefabData": "d"})", narrator),
         "shows the screen 'PhoneShake' with the prefab data 'd'"},
        {"an unknown screen", File(R"({"type": "Prefab", "kind": "Hologram"})", "[]"),
         "has the unknown screen kind \"Hologram\""},
        {"a screen kind on a character",
         File(R"({"type": "Character", "kind": "Narrator", "prefabData": "d"})", narrator),
         "names the screen 'Narrator' but is not of the type 'Prefab'"},
        {"an unknown data kind", File(kNarratorScreen, R"([{"id": "d", "kind": "Poem"}])"),
         "prefab data 'd' has the unknown kind \"Poem\""},
        {"data without a kind", File(kNarratorScreen, R"([{"id": "d", "content": "x"}])"),
         "prefab data 'd' has no text 'kind'"},
        {"the old untyped fields",
         File(kNarratorScreen, R"([{"id": "d", "kind": "Narrator", "fields": {}}])"),
         "prefab data 'd' has an unknown field 'fields'"},
        {"an unknown field", File(kNarratorScreen, R"([{"id": "d", "kind": "Narrator", "contnet": "x"}])"),
         "has an unknown field 'contnet'"},
        {"an unknown status",
         File(kNarratorScreen, narrator.substr(0, narrator.size() - 1) +
                                   R"(, {"id": "m", "kind": "Message", "talkList": [{"status": "Lost"}]}])"),
         "prefab data 'm' message field 'status' has the unknown value \"Lost\""},
        {"a sprite that climbs out",
         File(kNarratorScreen,
              narrator.substr(0, narrator.size() - 1) +
                  R"(, {"id": "m", "kind": "Message", "phoneBackgroundImg": "image:../../save/x.png"}])"),
         "field 'phoneBackgroundImg' is the sprite \"image:../../save/x.png\", which is refused"},
        {"an absolute overlay template",
         File(kNarratorScreen, narrator, R"([{"id": "p", "kind": "Pendant", "obj": "/etc/passwd"}])"),
         "pendant 'p' field 'obj' is the template \"/etc/passwd\", which is refused"},
        {"an unknown overlay kind", File(kNarratorScreen, narrator, R"([{"id": "p", "kind": "Hologram"}])"),
         "pendant 'p' has the unknown kind \"Hologram\""},
        {"an unknown call type",
         File(kNarratorScreen, narrator, R"([{"id": "p", "kind": "PhoneCall", "phoneCallType": "Fax"}])"),
         "field 'phoneCallType' has the unknown value \"Fax\""},
        {"a branch to a missing talk",
         File(kNarratorScreen,
              narrator.substr(0, narrator.size() - 1) +
                  R"(, {"id": "i", "kind": "ImageSelections", "Selections": [{"nextTalk": "gone"}]}])"),
         "prefab data 'i' option refers to the talk 'gone', which the file does not define"},
        {"a reply price out of range",
         File(kNarratorScreen,
              narrator.substr(0, narrator.size() - 1) +
                  R"(, {"id": "m", "kind": "Message", "talkList": [{"talkContent": [{"score": -5}]}]}])"),
         "reply has the price -5, not 0 to 100000"},
        {"a choice with one reply",
         File(kNarratorScreen, narrator.substr(0, narrator.size() - 1) +
                                   R"(, {"id": "m", "kind": "Message", "talkList": [{"content": "a"},
                      {"content": "b", "talkContent": [{"id": 3, "content": "lonely"}]}]}])"),
         "prefab data 'm' message 1 is a choice with one reply; a choice needs two"},
        {"a message past the text bound",
         File(kNarratorScreen, R"([{"id": "d", "kind": "Narrator", "content": ")" + longText + R"("}])"),
         "prefab data 'd' field 'content' is 2001 bytes long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // The name passed in is used for the error's prefix; the text itself comes from memory, so
        // no file of that name is needed.
        EXPECT_EQ(StoryPartLoader::Parse(c.text, "phone.json", &error), nullptr);
        // The prefix and the reason are looked for separately, because the wording between them
        // differs from case to case.
        EXPECT_NE(error.find("phone.json: "), std::string::npos) << error;
        // The whole error is printed on a mismatch, which shows what the loader refused first when
        // a case trips over another rule.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
