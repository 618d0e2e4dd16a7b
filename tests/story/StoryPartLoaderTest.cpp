// The story file format: the shipped parts load with every reference resolved and every picture
// they name shipped; a broken file fails whole with a message naming the file and the object.
#include <fstream>
#include <regex>

#include "StoryFixture.h"
#include "engine/render/SpriteAtlas.h"

using DrelkGame::StoryPart;
using DrelkGame::StoryPartLoader;

namespace {
// Takes a path relative to the data folder, as the tables write it. A missing file gives an empty
// string, which the callers notice.
std::string ReadData(const std::string& path) {
    std::ifstream in(std::string(DRELK_DATA) + "/" + path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every sprite key of the file's text names a shipped picture.
void ExpectPicturesShipped(const std::string& text, const std::string& file) {
    // Finds quoted strings of two forms in the raw text, so a key counts whichever field holds it:
    // "image:" with a file path, or an atlas path under Story/Art with a sprite name after the
    // colon. The group leaves the quotes out.
    std::regex key("\"(image:[^\"]+|Story/Art/[A-Za-z]+:[a-z_]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it) {
        std::string k = (*it)[1];
        // The prefix is six characters long, so substr(6) leaves the path: "image:a/b.png" is
        // looked up as a/b.png in the data folder.
        if (k.rfind("image:", 0) == 0) {
            EXPECT_TRUE(std::filesystem::exists(std::string(DRELK_DATA) + "/" + k.substr(6)))
                << file << ": " << k;
        } else {
            auto colon = k.find(':');
            auto atlas = Engine::SpriteAtlas::Get(k.substr(0, colon));
            // The atlas is used on the next line, so a missing one has to stop the helper here;
            // the file's remaining keys are then not checked.
            ASSERT_TRUE(atlas && !atlas->missing()) << file << ": " << k;
            EXPECT_TRUE(atlas->HasSprite(k.substr(colon + 1))) << file << ": " << k;
        }
    }
}
}  // namespace

TEST_F(StoryTest, EveryShippedStoryPartLoadsWithItsReferencesAndPictures) {
    // The rows are read as plain text, not through the data table, so the test finds the story
    // files without relying on the table code.
    std::ifstream rows(std::string(DRELK_DATA) + "/tables/StoryTaskDB.txt");
    std::string row;
    int parts = 0;
    while (std::getline(rows, row)) {
        if (row.empty() || row[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(row);
        for (std::string c; std::getline(ss, c, '|');) cells.push_back(c);
        ASSERT_GE(cells.size(), 4u) << row;
        // The fourth cell holds the path of the story file, and "-1.0" says the chapter has none.
        // It is compared as text, so another spelling such as "-1" would be taken for a path and
        // fail as not shipped.
        if (cells[3] == "-1.0") continue;
        SCOPED_TRACE(cells[3]);
        std::string text = ReadData(cells[3]);
        ASSERT_FALSE(text.empty()) << "the story part is not shipped";
        std::string error;
        auto part = StoryPartLoader::Parse(text, cells[3], &error);
        ASSERT_TRUE(part) << error;
        EXPECT_FALSE(part->scenes.empty());
        ExpectPicturesShipped(text, cells[3]);
        ++parts;
    }
    // Without a lower bound the test would pass with nothing checked if the table were empty or
    // its rows were all skipped.
    EXPECT_GE(parts, 2);
}

TEST_F(StoryTest, TheFirstChapterSharesItsTalksAndCharactersByReference) {
    auto part = Part(ReadData("Story/Chapter1.json"));
    ASSERT_TRUE(part);
    // The count is asserted because the scenes are reached by index up to 3 below.
    ASSERT_EQ(part->scenes.size(), 4u);
    const auto* cafe = part->scenes[1];
    const auto* rooftop = part->scenes[2];
    EXPECT_TRUE(part->scenes[3]->isPreviewForNewStory);
    EXPECT_EQ(part->scenes[0]->transition, DrelkGame::StoryScene::StorySceneTransitionType::BlackFade);
    const DrelkGame::StoryTalk* choice = nullptr;
    // Keeps the last talk with choices in the scene, should there be more than one.
    for (const auto* t : cafe->talks)
        if (t->hasSelection) choice = t;
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->selections.size(), 2u);
    EXPECT_EQ(choice->selections[0].coinCost, 10);
    // Compares addresses, not contents: the loader must have turned the id in the file into a
    // pointer to the very talk the scene lists. The paid choice, 10 coins, stays in this scene and
    // goes on at its fifth talk.
    EXPECT_EQ(choice->selections[0].nextTalk, cafe->talks[4]);
    EXPECT_EQ(choice->selections[1].nextTalk, rooftop->talks[0])
        << "the free choice jumps to the third scene";
    // One character object serves every talk it speaks in, with two statuses.
    EXPECT_EQ(part->scenes[0]->talks[0]->foreground->character,
              part->scenes[0]->talks[1]->foreground->character);
    // The part itself holds the character objects, and the talks only point to them, so the
    // pointers are of use only while the part is held.
    EXPECT_EQ(part->ownedCharacters.front().statusList.size(), 2u);
}

TEST_F(StoryTest, ABrokenStoryFileFailsWholeWithTheFileAndTheObjectNamed) {
    // A small file in which every kind of object appears and every reference resolves. Each case
    // below swaps one piece of it, so the expected message can only come from that piece.
    const std::string good = R"({"format": 1,
        "characters": [{"id": "mia", "characterID": 1, "statusList": [{"statusName": "happy"}]}],
        "talks": [{"id": "t1", "foreground": {"character": "mia", "status": "happy"}, "dialog": {"text": "Hi"}}],
        "scenes": [{"id": "s1", "talks": ["t1"]}],
        "part": {"scenes": ["s1"]}})";
    // The unchanged text must load first; otherwise the refusals below would prove nothing about
    // the swapped pieces.
    ASSERT_TRUE(Part(good));
    struct Case {
        std::string from, to, message;
    };
    // The case with the doubled id closes the first scene right after its id and opens a second
    // with the same one, so the JSON stays valid and only the ids clash. The last case adds an
    // opening bracket that nothing closes, so the text already fails as JSON, before any field is
    // looked at.
    const std::vector<Case> cases = {
        {R"("talks": ["t1"])", R"("talks": ["t9"])",
         "test.json: scene 's1' refers to the talk 't9', which the file does not define"},
        {R"("character": "mia")", R"("character": "ava")",
         "test.json: talk 't1' foreground refers to the character 'ava'"},
        {R"("scenes": ["s1"])", R"("scenes": ["s2"])", "test.json: the part refers to the scene 's2'"},
        {R"("status": "happy")", R"("status": "sad")",
         "names the status 'sad', which the character 'mia' does not have"},
        {R"("dialog": {"text": "Hi"})", R"("dialog": {"txt": "Hi"})",
         "talk 't1' dialog has an unknown field 'txt'"},
        {R"({"id": "s1", )", R"({"id": "s1", "transition": "Fade", )",
         "scene 's1' field 'transition' has the unknown value \"Fade\""},
        {R"("id": "s1")", R"("id": "s1"}, {"id": "s1")", "two objects of kind scene have the id 's1'"},
        {R"("format": 1)", R"("format": 2)", "has format 2"},
        {R"("characterID": 1)", R"("characterID": "one")",
         "character 'mia' field 'characterID' is not a number"},
        {R"({"format")", R"([{"format")", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string text = good;
        // Only the first match is replaced, so each piece has to be specific: "status": "happy"
        // with its quotes hits the talk's foreground and not the character's "statusName".
        auto at = text.find(c.from);
        // A piece that no longer occurs in the good text would leave it unbroken, so the case
        // stops here.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        std::string error;
        // One fault anywhere gives no part at all, not a part with the faulty object left out.
        EXPECT_EQ(StoryPartLoader::Parse(text, "test.json", &error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(StoryTest, SkinReplacementsReadForTheCharactersAndTheScenesAlike) {
    // The same pair of fields appears under two names, one in a character's status and one in a
    // scene. Two entries in the scene's list also show that the order of the file is kept.
    const std::string text = R"({"format": 1,
        "characters": [{"id": "mia", "characterID": 1, "statusList": [{"statusName": "happy",
            "undertakeReplaceSkins": [{"originSkin": "coat", "replaceSkin": "dress"}]}]}],
        "talks": [{"id": "t1", "foreground": {"character": "mia", "status": "happy"}, "dialog": {"text": "Hi"}}],
        "scenes": [{"id": "s1", "talks": ["t1"], "undertakeBgReplaceSkins": [
            {"originSkin": "day", "replaceSkin": "night"}, {"originSkin": "rain", "replaceSkin": "sun"}]}],
        "part": {"scenes": ["s1"]}})";
    auto part = Part(text);
    ASSERT_TRUE(part);
    const auto& status = part->ownedCharacters.front().statusList.front();
    ASSERT_EQ(status.undertakeReplaceSkins.size(), 1u);
    EXPECT_EQ(status.undertakeReplaceSkins[0].originSkin, "coat");
    EXPECT_EQ(status.undertakeReplaceSkins[0].replaceSkin, "dress");
    const auto& scene = *part->scenes.front();
    ASSERT_EQ(scene.undertakeBgReplaceSkins.size(), 2u);
    EXPECT_EQ(scene.undertakeBgReplaceSkins[1].originSkin, "rain");
    EXPECT_EQ(scene.undertakeBgReplaceSkins[1].replaceSkin, "sun");
    // Misspells the field once in the character's list and once in the scene's, each time in a
    // fresh copy of the text. The same message is expected for both, so an unknown field is
    // refused in either place and not skipped.
    for (const char* from : {R"("replaceSkin": "dress")", R"("replaceSkin": "night")"}) {
        std::string broken = text;
        broken.replace(broken.find(from), std::string(from).size(), R"("replaceSkn": "x")");
        std::string error;
        EXPECT_EQ(StoryPartLoader::Parse(broken, "test.json", &error), nullptr) << from;
        EXPECT_NE(error.find("skin replacement has an unknown field 'replaceSkn'"), std::string::npos)
            << error;
    }
}
