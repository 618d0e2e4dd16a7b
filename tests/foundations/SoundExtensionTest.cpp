/*
 * Checks SoundExtension from table row to playing agent, with real clip files, a sound table and
 * the settings store. An id leads to a DRSound row, the row to an asset entry, and the entry to a
 * clip that loads over the following frames; the serial returned at once is the key for finding
 * the agent later. SoundExtension keeps static state between calls: the last effect's id and time,
 * the serials of the last effect and music, and the last music id. Tests move the device clock by
 * hand because the repeat filter depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundations/sound/SoundExtension.h"
#include "foundations/tables/DRSound.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/event/SoundEventArgs.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundAgent.h"
#include "framework/sound/SoundComponent.h"
#include "support/AssetTestFixture.h"

using namespace DrelkGame;

namespace {

// A short 8-bit mono clip.
std::string Wav(uint32_t samples) {
    // Appends the lowest byte first, the byte order that RIFF files require.
    auto le = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    std::string w = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    le(w, 36 + samples, 4);
    w += "WAVEfmt ";
    // In order: chunk length 16, PCM, one channel, 8000 samples per second, 8000 bytes per second,
    // 1 byte per frame, 8 bits per sample.
    le(w, 16, 4), le(w, 1, 2), le(w, 1, 2), le(w, 8000, 4), le(w, 8000, 4), le(w, 1, 2), le(w, 8, 2);
    w += "data";
    le(w, samples, 4);
    // Unsigned 8-bit audio has its zero level at 0x80, so the clip is silent. 8000 samples last
    // one second.
    w.append(samples, '\x80');
    return w;
}

// Row 2003 differs from the neutral values of the other rows, so a parameter that was not copied
// from the row shows up in the agent.
constexpr const char* kRows =
    "|1001|1001|Music|0|0|0.7|0|100|1|1|True\n"
    "|1002|1002|Music|0|0|1|0|100|1|1|True\n"
    "|1009|1999|Music|0|0|1|0|100|1|1|True\n"  // its asset has no table entry
    "|2003|2003|UISound|0.5|0.25|0.8|7|50|0.5|1.25|False\n"
    "|2004|2004|UISound|0|0|1|0|100|1|1|False\n";

class SoundTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        // No clip or asset entry is made for 1999, the asset that row 1009 names.
        for (int id : {1001, 1002, 2003, 2004}) Write("sounds/s" + std::to_string(id) + ".wav", Wav(8000));
        UseAssetTable(
            R"(<AssetInfo AID="1001" NWE="s1001" RPA="Assets/GameMain/ArtResources/sounds" EXT="wav"/>
                         <AssetInfo AID="1002" NWE="s1002" RPA="Assets/GameMain/ArtResources/sounds" EXT="wav"/>
                         <AssetInfo AID="2003" NWE="s2003" RPA="Assets/GameMain/ArtResources/sounds" EXT="wav"/>
                         <AssetInfo AID="2004" NWE="s2004" RPA="Assets/GameMain/ArtResources/sounds" EXT="wav"/>)");
        BuildFramework();
        sound = Framework::Components::Get<Framework::SoundComponent>();
        settings = Framework::Components::Get<Framework::SettingComponent>();
        ASSERT_TRUE(sound && settings);
        for (const char* group : {"Music", "Sound", "UISound"})
            ASSERT_TRUE(sound->AddSoundGroup(group, false, false, 1, 2));
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        ASSERT_TRUE(tables->Manager().LoadDataTable<DRSound>("", "Sound.txt", std::string_view(kRows)));
        // Records the asset path of each sound that really started, which is later than the
        // PlaySound call that asked for it.
        Framework::Components::Get<Framework::EventComponent>()
            ->Subscribe<Framework::PlaySoundSuccessEventArgs>(
                [this](const void*, const Framework::PlaySoundSuccessEventArgs& e) {
                    played.push_back(e.SoundAssetName);
                });
        SetMillis(0);
    }
    // The device clock at this many milliseconds past a fixed instant.
    void SetMillis(int64_t ms) { clock->SetUtcMicros((1767225600000LL + ms) * 1000); }

    Framework::SoundComponent* sound = nullptr;
    Framework::SettingComponent* settings = nullptr;
    std::vector<std::string> played;
};

}  // namespace

TEST_F(SoundTest, RepeatsOfTheSameEffectWithin29MillisecondsAreDropped) {
    struct Step {
        int64_t ms;
        int32_t id;
        bool plays;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Only the latest id and its time are remembered. That is why 2003 plays again after 10 ms
    // when 2004 came in between. With the clock set back, 500 - 1000 is negative and counts as too
    // soon; the stamp stays at 1000, so 1029 is dropped and 1030, exactly 30 ms later, plays.
    const Case cases[] = {
        {"29 ms apart", {{0, 2003, true}, {29, 2003, false}}},
        {"30 ms apart", {{0, 2003, true}, {30, 2003, true}}},
        {"a dropped call does not move the stamp", {{0, 2003, true}, {20, 2003, false}, {40, 2003, true}}},
        {"other ids in the same millisecond", {{0, 2003, true}, {0, 2004, true}, {10, 2003, true}}},
        {"a missing row still stamps",
         {{0, 7777, false}, {5, 2003, true}, {40, 7777, false}, {45, 2003, true}}},
        {"clock set back", {{1000, 2003, true}, {500, 2003, false}, {1029, 2003, false}, {1030, 2003, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts at the same clock time, so without this the stamp of the case before
        // would drop the first 2003 of the next one.
        SoundExtension::ResetState();
        for (const Step& s : c.steps) {
            SetMillis(10'000 + s.ms);
            std::optional<int> serial = SoundExtension::PlaySound(*sound, s.id);
            EXPECT_EQ(serial.has_value(), s.plays) << "at " << s.ms << " ms, id " << s.id;
            if (serial) {
                // A dropped call is left out here because it returns no serial of its own.
                EXPECT_EQ(SoundExtension::SoundSerialId(), serial);
            }
        }
    }
}

TEST_F(SoundTest, EffectsPlayTheirRowsClipWithTheRowsParameters) {
    auto serial = SoundExtension::PlaySound(*sound, 2003);
    ASSERT_TRUE(serial);
    // The clip loads over frames, so neither the success event nor the agent is expected before
    // this.
    Frames(2);
    ASSERT_EQ(played, std::vector<std::string>{"Assets/GameMain/ArtResources/sounds/s2003.wav"});
    Framework::SoundAgent* agent = sound->FindSoundAgent(*serial);
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->Group().Name(), "UISound");
    const Framework::PlaySoundParams& p = agent->Params();
    EXPECT_EQ(p.priority, 7);
    EXPECT_FLOAT_EQ(p.volumeInSoundGroup, 0.8f);
    EXPECT_FLOAT_EQ(p.time, 0.25f);
    EXPECT_FLOAT_EQ(p.spatialBlend, 0.5f);
    EXPECT_FLOAT_EQ(p.maxDistance, 50);
    EXPECT_FLOAT_EQ(p.dopplerLevel, 0.5f);
    EXPECT_FLOAT_EQ(p.pitch, 1.25f);
    EXPECT_FALSE(p.loop);
    EXPECT_EQ(p.fadeInSeconds, 0.0f);

    // With the third argument the id names an asset instead of a row. The sound then goes to the
    // "Sound" group rather than the row's "UISound", and the argument decides whether it loops.
    auto direct = SoundExtension::PlaySound(*sound, 2004, true);
    ASSERT_TRUE(direct);
    EXPECT_FALSE(SoundExtension::PlaySound(*sound, 5555, false)) << "an asset id without an entry";
    Frames(2);
    ASSERT_TRUE(sound->FindSoundAgent(*direct));
    EXPECT_EQ(sound->FindSoundAgent(*direct)->Group().Name(), "Sound");
    EXPECT_TRUE(sound->FindSoundAgent(*direct)->Params().loop);
    // Still the serial of the 2003 effect, so a later StopSound would not reach the direct play.
    EXPECT_EQ(SoundExtension::SoundSerialId(), serial) << "direct plays are not remembered";
}

TEST_F(SoundTest, OneMusicAtATimeAndEnsureMusicRestartsTheLastFound) {
    auto first = SoundExtension::PlayMusic(*sound, 1001, std::string("home"));
    ASSERT_TRUE(first);
    Frames(2);
    ASSERT_TRUE(sound->FindSoundAgent(*first));
    // The row has priority 0, so 64 comes from PlayMusic itself, as does the fade-in of one
    // second; the volume below is the row's.
    EXPECT_EQ(sound->FindSoundAgent(*first)->Params().priority, 64);
    EXPECT_EQ(sound->FindSoundAgent(*first)->Params().fadeInSeconds, 1.0f);
    EXPECT_FLOAT_EQ(sound->FindSoundAgent(*first)->Params().volumeInSoundGroup, 0.7f);
    EXPECT_TRUE(sound->FindSoundAgent(*first)->Params().loop);

    // No row, then a row whose clip has no asset entry: each stops the music and starts none.
    EXPECT_FALSE(SoundExtension::PlayMusic(*sound, 4242));
    EXPECT_FALSE(SoundExtension::MusicSerialId());
    EXPECT_FALSE(SoundExtension::PlayMusic(*sound, 1009));
    // Neither failed attempt replaced the remembered id, although 1009 does have a row.
    EXPECT_EQ(SoundExtension::LastMusicId(), 1001);
    Frames(60);  // past the 1 s fade-out
    EXPECT_FALSE(sound->FindSoundAgent(*first));

    // No music is current at this point, so this starts 1001 again under a new serial.
    SoundExtension::EnsureMusic(*sound);
    auto again = SoundExtension::MusicSerialId();
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    Frames(2);
    ASSERT_TRUE(sound->FindSoundAgent(*again));
    // The user data given to the first PlayMusic is remembered with the id and passed on at the
    // restart.
    EXPECT_EQ(std::any_cast<std::string>(sound->FindSoundAgent(*again)->UserData()), "home");

    auto second = SoundExtension::PlayMusic(*sound, 1002);
    EXPECT_NE(second, again);
    Frames(60);
    EXPECT_FALSE(sound->FindSoundAgent(*again)) << "the second music stopped the first";

    // Stopping the last effect also forgets the music.
    SoundExtension::PlaySound(*sound, 2004);
    SoundExtension::StopSound(*sound);
    EXPECT_FALSE(SoundExtension::SoundSerialId());
    // 0 means that there is no music to restart.
    EXPECT_EQ(SoundExtension::LastMusicId(), 0);
    SoundExtension::StopMusic(*sound);
    // With the music stopped and the remembered id at 0, this has nothing to start, unlike the
    // call further up.
    SoundExtension::EnsureMusic(*sound);
    EXPECT_FALSE(SoundExtension::MusicSerialId());
}

TEST_F(SoundTest, MuteAndVolumeOfGroupsAndTheirSettings) {
    // The last argument marks the mute as temporary: the group changes but the settings store does
    // not.
    SoundExtension::Mute(*sound, "Music", true, true);
    EXPECT_TRUE(SoundExtension::IsMuted(*sound, "Music"));
    EXPECT_FALSE(settings->HasSetting("Setting.MusicMuted")) << "a temporary mute is not written";

    SoundExtension::Mute(*sound, "UISound", true);
    EXPECT_TRUE(settings->GetBool("Setting.UISoundMuted"));
    // The setting's key is built from the group's name: "Setting." + "Sound" + "Volume".
    SoundExtension::SetVolume(*sound, "Sound", 0.25f);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Sound"), 0.25f);
    EXPECT_FLOAT_EQ(settings->GetFloat("Setting.SoundVolume"), 0.25f);
    EXPECT_FALSE(settings->Store().HasUnsavedChanges()) << "saved at once";

    SoundExtension::MuteWithoutSave(*sound, "UISound", false);
    EXPECT_FALSE(SoundExtension::IsMuted(*sound, "UISound"));
    // Still true from the earlier saved mute, so the group and its setting now differ on purpose.
    EXPECT_TRUE(settings->GetBool("Setting.UISoundMuted"));

    LogCapture log;
    // NaN is refused before it reaches the group, so the volume stays at 0.25 and one line is
    // logged.
    SoundExtension::SetVolume(*sound, "Sound", std::nanf(""));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Sound"), 0.25f);
    EXPECT_EQ(log.Count("refused the volume"), 1);

    // A group that does not exist reads as muted with volume 0, and changes to it are dropped
    // without creating a setting.
    for (const char* group : {"", "Nope"}) {
        SCOPED_TRACE(group);
        EXPECT_TRUE(SoundExtension::IsMuted(*sound, group));
        EXPECT_EQ(SoundExtension::GetVolume(*sound, group), 0.0f);
        SoundExtension::Mute(*sound, group, true);
        SoundExtension::SetVolume(*sound, group, 0.5f);
    }
    EXPECT_FALSE(settings->HasSetting("Setting.NopeMuted"));
    EXPECT_FALSE(settings->HasSetting("Setting.Volume"));
}
