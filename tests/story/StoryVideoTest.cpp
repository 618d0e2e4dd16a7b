// The story video: the clip is cached under a name taken from its content, written whole before it
// is used, never from a path that leaves the story folder; and it really decodes into the picture.
#include <set>

#include "StoryFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSound.h"
#include "foundations/io/Sha1Hex.h"
#include "story/StoryTalkUI.h"
#include "story/StoryVideoPlayer.h"

using DrelkGame::StoryTalkUI;

namespace {
// Relative to the Story folder under DRELK_DATA; ExtractVideo takes it in this form, and the tests
// add the prefix only to read the shipped bytes.
const char* kClip = "Video/rooftop_night.mp4";

// A file that cannot be opened gives an empty vector, not an error, so a wrong path shows up only
// in a later comparison.
std::vector<uint8_t> Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST_F(StoryTest, AClipIsCachedUnderItsContentsNameAndUnsafeClipPathsAreRefused) {
    std::string error;
    // A link planted at the clip's temporary name is replaced, never written through.
    const auto shippedClip = Bytes(std::string(DRELK_DATA) + "/Story/" + kClip);
    const std::filesystem::path victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    std::filesystem::create_directories(dir / "StoryVideo");
    // The link has to carry the exact temporary name ExtractVideo will write to: the SHA-1 of the
    // shipped bytes, then ".mp4.part". That is why the digest is computed before the clip is
    // extracted.
    std::filesystem::create_symlink(
        victim, dir / "StoryVideo" / (DrelkGame::Sha1Hex::Compute(shippedClip) + ".mp4.part"));
    std::string path = StoryTalkUI::ExtractVideo(kClip, &error);
    // "keep me" is 7 bytes; had the clip been written through the link, the file would have the
    // clip's size instead.
    EXPECT_EQ(std::filesystem::file_size(victim), 7u);
    ASSERT_FALSE(path.empty()) << error;
    const auto shipped = Bytes(std::string(DRELK_DATA) + "/Story/" + kClip);
    EXPECT_EQ(std::filesystem::path(path).filename().string(), DrelkGame::Sha1Hex::Compute(shipped) + ".mp4");
    EXPECT_EQ(std::filesystem::path(path).parent_path(), dir / "StoryVideo");
    EXPECT_EQ(Bytes(path), shipped);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_EQ(StoryTalkUI::ExtractVideo(kClip, &error), path) << "the cached file is used again";

    struct Case {
        const char* clip;
        const char* why;
    };
    // The first two leave the story folder, by climbing and by an absolute path. The third stays
    // inside but names no file, so it must fail with the other message, which includes the path.
    for (const Case& c : {Case{"../config/services.json", "refused"}, Case{"/etc/passwd", "refused"},
                          Case{"Video/missing.mp4", "要加载的视频的名字为空, path:Video/missing.mp4"}}) {
        SCOPED_TRACE(c.clip);
        // Cleared so that the message of the case before cannot satisfy the search below.
        error.clear();
        EXPECT_EQ(StoryTalkUI::ExtractVideo(c.clip, &error), "");
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // After one good clip and three failed ones the folder must hold exactly one file, so a
    // failure leaves neither a clip nor a temporary file behind.
    std::set<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(dir / "StoryVideo"))
        files.insert(f.path().string());
    EXPECT_EQ(files, std::set<std::string>{path});
}

TEST_F(StoryTest, TheStoryVideoDecodesItsFramesIntoThePicture) {
    std::string error;
    std::string path = StoryTalkUI::ExtractVideo(kClip, &error);
    ASSERT_FALSE(path.empty()) << error;
    Engine::GameObject* go = Engine::GameObject::CreateUI("Video");
    auto* image = go->AddComponent<Engine::RawImage>();
    auto* player = go->AddComponent<DrelkGame::StoryVideoPlayer>();
    player->Play(path, false);
    Frames(2);
    Engine::VideoPlayer* video = player->videoPlayer();
    ASSERT_TRUE(video->isPrepared());
    EXPECT_TRUE(video->decoding());
    EXPECT_NEAR(video->length(), 3.0, 0.1);
    // Holding the texture here keeps the picture at hand for the pixel counts, apart from the
    // image, which loses it on Hide.
    auto target = image->texture();
    ASSERT_TRUE(target);
    Seconds(1.0);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_GE(video->decodedFrames(), 14);
    // A night sky above lit windows: dark and bright pixels, not one flat colour.
    int dark = 0, bright = 0;
    // A pixel of (40, 40, 40) sums to 120 and is dark, (200, 200, 200) sums to 600 and is bright,
    // and (100, 100, 100) at 300 counts as neither. A single flat colour can therefore never raise
    // both counts.
    for (const auto& p : target->pixels()) {
        int sum = p.r + p.g + p.b;
        if (sum < 150) ++dark;
        if (sum > 450) ++bright;
    }
    EXPECT_GT(dark, static_cast<int>(target->pixels().size() / 4));
    EXPECT_GT(bright, 100);
    // With the second already run this makes 3.5 s, past the end of the clip.
    Seconds(2.5);
    EXPECT_FALSE(video->isPlaying()) << "the clip ends after its 3 s";
    player->Hide();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(image->texture());
    Engine::Object::DestroyImmediate(go);
}

// The clip's sound track plays through the audio sources, muted when the player asks for silence,
// and stops with the picture.
TEST_F(StoryTest, TheStoryVideoPlaysItsSoundTrackAlong) {
    std::string error;
    std::string path = StoryTalkUI::ExtractVideo(kClip, &error);
    ASSERT_FALSE(path.empty()) << error;
    auto sound = Engine::VideoSound::Decode(path, &error);
    ASSERT_TRUE(sound) << error;
    EXPECT_NEAR(sound->length(), 3.0, 0.15);
    EXPECT_EQ(sound->frequency(), 22050);

    for (bool withSound : {true, false}) {
        SCOPED_TRACE(withSound ? "with sound" : "silent");
        // The history must start empty in each pass, or the silent pass would also count the sound
        // of the first.
        Engine::AudioSystem::ClearHistory();
        Engine::GameObject* go = Engine::GameObject::CreateUI("Video");
        go->AddComponent<Engine::RawImage>();
        auto* player = go->AddComponent<DrelkGame::StoryVideoPlayer>();
        player->Play(path, withSound);
        Frames(2);
        Engine::VideoPlayer* video = player->videoPlayer();
        ASSERT_TRUE(video->sound());
        // Asked for before either case is told apart: the silent video has a source too, which
        // plays on muted, so its time still advances below.
        ASSERT_TRUE(video->soundSource());
        const auto& played = Engine::AudioSystem::history();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, std::filesystem::path(path).filename().string());
        EXPECT_EQ(played[0].muted, !withSound);
        Seconds(1.0);
        EXPECT_TRUE(video->soundSource()->isPlaying());
        EXPECT_NEAR(video->soundSource()->time(), 1.0, 0.2);
        player->Hide();
        // The player is hidden but not yet destroyed, so the video and its source can still be
        // asked; the object goes only after this check.
        EXPECT_FALSE(video->soundSource()->isPlaying()) << "hiding the video stops its sound";
        Engine::Object::DestroyImmediate(go);
    }
}

TEST_F(StoryTest, AFileThatIsNoVideoHasNoSoundAndSaysWhy) {
    auto file = dir / "not_a_video.mp4";
    // Five bytes of text under an .mp4 name: the decoder must judge the content, not the
    // extension.
    std::ofstream(file) << "hello";
    std::string error;
    EXPECT_FALSE(Engine::VideoSound::Decode(file.string(), &error));
    EXPECT_FALSE(error.empty());
}
