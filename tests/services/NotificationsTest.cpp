/*
 * Runs the local notification service against the test's clock and its JSON file in the save
 * folder. A test registers a channel, schedules a note some seconds ahead and moves time on; when
 * a note falls due while the service lives, Received is raised and the status goes from Scheduled
 * to Delivered. Building a second service stands for a restart of the game, which reads channels,
 * schedule and permission answer back from disk.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "PhoneServiceFixture.h"
#include "engine/time/WallClock.h"
#include "services/device/SavedFile.h"
#include "services/notifications/LocalNotificationService.h"

using namespace Services;

namespace {

class NotificationsTest : public PhoneServiceFixture {
  protected:
    static NotificationChannel Channel() {
        return {"journey_channel", "Velmora Tiles", "Velmora Tiles notifications"};
    }
    static LocalNotification Note(int id, int64_t inSeconds, std::string data = "") {
        LocalNotification n;
        n.id = id;
        n.channelId = "journey_channel";
        n.title = "Lives are full";
        n.text = "Come back and play";
        // The due time is fixed from the clock at the moment the note is built, so a note made
        // before the clock is advanced comes due sooner by that much.
        n.fireTimeUtcSeconds = Engine::WallClock::UtcNowSeconds() + inSeconds;
        n.intentData = std::move(data);
        return n;
    }
};

TEST_F(NotificationsTest, FiresAtItsTimeOnTheDeviceClockOnce) {
    LocalNotificationService service;
    std::vector<LocalNotification> received;
    service.Received += [&](const LocalNotification& n) { received.push_back(n); };
    service.RegisterChannel(Channel());
    const std::string payload = R"({"id":3,"land":"home","noti_type":"local"})";
    ASSERT_TRUE(service.Schedule(Note(3, 60, payload)));
    EXPECT_EQ(service.Status(3), NotificationStatus::Scheduled);

    Seconds(59);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(service.Status(3), NotificationStatus::Scheduled);
    // 59 + 2 = 61 seconds steps over the due time at 60.
    Seconds(2);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].id, 3);
    EXPECT_EQ(received[0].intentData, payload);
    EXPECT_EQ(service.Status(3), NotificationStatus::Delivered);
    Seconds(5);
    EXPECT_EQ(received.size(), 1u);

    // Tapping it opens the game with it as the last intent, and it leaves the tray.
    EXPECT_FALSE(service.LastIntent());
    EXPECT_TRUE(service.Tap(3));
    ASSERT_TRUE(service.LastIntent());
    EXPECT_EQ(service.LastIntent()->intentData, payload);
    EXPECT_EQ(service.Status(3), NotificationStatus::Unknown);
}

TEST_F(NotificationsTest, ScheduleKeepsOnDiskAcrossRestartsAndCancels) {
    {
        LocalNotificationService service;
        service.RegisterChannel(Channel());
        service.Schedule(Note(1, 3600));
        service.Schedule(Note(2, 600, "two"));
        // Replacing moves id 2 from 600 to 1200 seconds and leaves one entry for it, hence two
        // pending below once id 5 has fired.
        service.Schedule(Note(2, 1200, "two again"));  // same id replaces
        service.Schedule(Note(5, 30));
    }
    // The game is away for a minute: id 5 fired meanwhile.
    clock->Advance(60);
    // Built after the clock moved, so it loads a schedule in which id 5, due at 30, is already
    // past. The rest come back ordered by due time and not by id: id 2 has 1140 seconds left, id 1
    // has 3540.
    LocalNotificationService service;
    std::vector<int> received;
    service.Received += [&](const LocalNotification& n) { received.push_back(n.id); };
    EXPECT_EQ(service.Channels().size(), 1u);
    auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, 2);
    EXPECT_EQ(pending[0].intentData, "two again");
    EXPECT_EQ(pending[1].id, 1);
    EXPECT_EQ(service.Status(5), NotificationStatus::Delivered);
    Frames(2);
    EXPECT_TRUE(received.empty()) << "a notification shown while the game was not running raises no notice";

    service.Cancel(2);
    service.Cancel(999);  // unknown: ignored
    EXPECT_EQ(service.Status(2), NotificationStatus::Unknown);
    EXPECT_EQ(service.Status(1), NotificationStatus::Scheduled);
    // CancelAll also clears the delivered id 5, beside the still scheduled id 1.
    service.CancelAll();
    EXPECT_EQ(service.Status(1), NotificationStatus::Unknown);
    EXPECT_EQ(service.Status(5), NotificationStatus::Unknown);

    LocalNotificationService restarted;
    EXPECT_TRUE(restarted.Pending().empty());
    EXPECT_FALSE(std::filesystem::exists(service.FilePath() + ".tmp"));
}

TEST_F(NotificationsTest, RefusedWithoutChannelPermissionOrService) {
    struct Case {
        const char* name;
        nlohmann::json settings;
        bool registerChannel;
        NotificationStatus status;
    };
    // The unknown-channel case has to come first: registered channels are kept on disk, so a
    // service built after one of the other cases could already know the channel.
    const Case cases[] = {
        {"unknown channel", nlohmann::json::object(), false, NotificationStatus::Unknown},
        {"permission denied", {{"permission", "denied"}}, true, NotificationStatus::Unknown},
        {"no notifications here", {{"available", false}}, true, NotificationStatus::Unavailable},
    };
    for (const auto& c : cases) {
        ServiceSettings::SetSection("notifications", c.settings);
        LocalNotificationService service;
        if (c.registerChannel) service.RegisterChannel(Channel());
        // Cleared after the set-up, so the single warning counted below comes from Schedule.
        logs.Clear();
        EXPECT_FALSE(service.Schedule(Note(7, 10))) << c.name;
        EXPECT_EQ(Logged("not scheduled", Engine::LogLevel::Warning), 1u) << c.name;
        EXPECT_EQ(service.Status(7), c.status) << c.name;
        service.CancelAll();
    }
}

TEST_F(NotificationsTest, PermissionAskedOnceAndRemembered) {
    ServiceSettings::SetSection("notifications",
                                {{"permission", "notDetermined"}, {"permissionAnswer", "denied"}});
    {
        LocalNotificationService service;
        std::vector<NotificationPermission> answers;
        service.RequestPermission([&](NotificationPermission p) { answers.push_back(p); });
        EXPECT_TRUE(answers.empty());
        Seconds(1);
        EXPECT_EQ(answers, std::vector<NotificationPermission>{NotificationPermission::Denied});
    }
    // The setting now says granted, but the stored Denied wins; otherwise a restart would undo the
    // player's choice.
    ServiceSettings::Set("notifications", "permissionAnswer", "granted");
    LocalNotificationService restarted;
    EXPECT_EQ(restarted.Permission(), NotificationPermission::Denied)
        << "the phone keeps the player's answer";
}

TEST_F(NotificationsTest, UnreadableFileStartsEmptyAndIsKept) {
    const std::string path = SavedFile::PathInPersistent("notifications.json");
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before the service reads the file.
    std::ofstream(path) << "not json";
    LocalNotificationService service;
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_EQ(Logged("notifications.json", Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
    service.RegisterChannel(Channel());
    EXPECT_TRUE(service.Schedule(Note(1, 10)));
}

}  // namespace
