/*
 * Checks the cloud-save service against a scoped preferences store. The tests cover which writes
 * are mirrored, how deleted, absent and empty keys read back, how long the data id lasts, when a
 * flush counts and what is announced for an earlier profile. Most call the service without
 * Initialize, since only WriteAllData depends on it.
 */
#include "game/Firebase/FirebaseService.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/BoothstrapCore/StandIns.h"

#include <gtest/gtest.h>

using Scripts::Runtime::Firebase::FirebaseService;

TEST(FirebaseServiceTest, KeysLiveInThePreferencesStoreAndOnlineOnesAreMirrored)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    FirebaseService service;
    service.SaveData("Score", "12");
    EXPECT_EQ(Engine::Storage::Prefs::GetString("Score"), "12");
    EXPECT_EQ(service.GetData("Score"), "12");
    EXPECT_EQ(service.MirroredKeys().count("Score"), 1u);

    service.Delete("Score");
    EXPECT_TRUE(service.HasKey("Score")) << "a deleted key is written with no value";
    EXPECT_EQ(service.GetData("Score"), "");
    EXPECT_EQ(service.MirroredKeys().count("Score"), 0u);

    // Local as the destination is what keeps this record out of the mirrored set; its text is
    // stored like any other.
    service.WriteRecord("Device", {R"({"a":1})", Korvel::Framework::Persistence::PersistentDataDestination::Local});
    EXPECT_EQ(service.ReadRecordText("Device"), std::optional<std::string>(R"({"a":1})"));
    EXPECT_EQ(service.MirroredKeys().count("Device"), 0u) << "local-only records stay on the device";
    EXPECT_EQ(service.ReadRecordText("Absent"), std::nullopt);
    // An empty key must be ignored without creating an entry.
    service.SaveData("", "ignored");
    EXPECT_FALSE(service.HasKey(""));
}

TEST(FirebaseServiceTest, TheDataIdIsMadeOnceAndKept)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    std::string first;
    {
        FirebaseService service;
        first = service.DataId();
        // Sixteen random bytes make 22 characters once the Base64 padding is removed.
        EXPECT_EQ(first.size(), 22u);
    }
    // With the store reopened, the id has to come from what was kept there.
    prefs.Reopen();
    FirebaseService again;
    EXPECT_EQ(again.DataId(), first);
}

TEST(FirebaseServiceTest, WritingAllDataFlushesOnlyOnceInitialized)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    FirebaseService service;
    // Called before Initialize on purpose: the counter has to stay at zero.
    service.WriteAllData();
    EXPECT_EQ(service.DataCounter(), 0);
    struct Context final : Korvel::Framework::Core::IGameContext
    {
        Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& ServiceLocator() const override
        {
            // Initialize ignores its context, so a locator that throws would expose any use of it.
            throw std::logic_error("not used");
        }
    } context;
    service.Initialize(context);
    service.SaveData("Key", "value");
    service.WriteAllData();
    EXPECT_EQ(service.DataCounter(), 1);
    // No pending entries means the saved value was flushed, not merely set.
    EXPECT_EQ(Engine::Storage::Prefs::Store()->PendingCount(), 0u);
}

TEST(FirebaseServiceTest, NoEarlierSignInProfileIsKeptAndTheStandInSaysSo)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    // The announcements are held behind static calls, so names left by earlier tests would break
    // the exact comparison of InUse below.
    Scripts::Runtime::Boothstrap::StandIns::Reset();
    Engine::Log::ScopedCapture log;
    FirebaseService service;
    // Reached through the const interface, the way the rest of the game sees the profile.
    const Scripts::Runtime::Firebase::IFirebaseDBService& cloud = service;
    EXPECT_EQ(cloud.GetPreviousProfileInfo(), std::nullopt);
    EXPECT_EQ(Scripts::Runtime::Boothstrap::StandIns::InUse(), std::vector<std::string>{"cloud save"});
    EXPECT_TRUE(log.Contains("cloud save: the real service would hand back the profile of an earlier sign-in; none "
                             "is kept here (stand-in)"))
        << testing::PrintToString(log.Messages());
}
