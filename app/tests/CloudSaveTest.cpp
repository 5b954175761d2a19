#include "AppTestSupport.h"

#include "engine/storage/DataPaths.h"
#include "engine/ui/Text.h"
#include "framework/Storage/LocalPrefs.h"
#include "game/Boothstrap/SceneLoadingBar.h"
#include "game/Firebase/CloudRecord.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/SignIn/PlayerIdentityService.h"

#include <nlohmann/json.hpp>

using namespace AppTests;

// The loading bar shows the cloud record's id; after the save interval a change of the top
// screen writes the profile to the development server; a fresh data folder that holds only the
// same device identifier finds the profile restored before the hub loads it.
TEST(Game, TheCloudSaveWritesTheProfileAndAFreshFolderOfTheSameDeviceGetsItBack)
{
    using Korvel::Framework::Core::Utils::Storage::LocalPrefs;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    std::string progress;
    std::string dataId;
    std::string deviceIdentifier;
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        runtime->Scenes().LoadNow("scenes/Boot");
        std::string shown;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                auto* world = Engine::World::Current();
                auto* bar = world != nullptr ? world->FindObjectOfType<Scripts::Runtime::Boothstrap::SceneLoadingBar>()
                                             : nullptr;
                Engine::UI::Text* text = bar != nullptr ? bar->m_UserIdText.Get() : nullptr;
                shown = text != nullptr ? text->GetText() : std::string();
                return !shown.empty();
            },
            std::chrono::seconds(60)));
        game.pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath("cloud-loading.png"));
        runtime.RunFrames(1);
        EXPECT_TRUE(game.pipeline->WriteScreenshot());
        game.pipeline->SetScreenshotPath("");

        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder, true));
        auto* cloudSave = Scripts::Runtime::Firebase::FirebaseBoothstrap::Instance()->FirebasePersistentService();
        dataId = cloudSave->DataId();
        EXPECT_EQ(shown, dataId);
        EXPECT_EQ(dataId.size(), 32u);
        EXPECT_TRUE(cloudSave->LoggedIn());
        EXPECT_FALSE(outside.backend->Store->CloudRecord(dataId)) << "nothing is written at start";
        ASSERT_TRUE(game.SettleOffers(*holder));

        // Past the save interval, a change of the top screen saves everything and writes the record.
        runtime.RunFrames(6 * 60);
        holder->OnScreenChange().Invoke(&Engine::TypeInfo::Of<BattleScreen>(), &Engine::TypeInfo::Of<BattleScreen>());
        ASSERT_TRUE(runtime.RunUntil([&] { return outside.backend->Store->CloudRecord(dataId).has_value(); }));
        const auto record = nlohmann::json::parse(*outside.backend->Store->CloudRecord(dataId));
        EXPECT_EQ(record["id"], dataId);
        EXPECT_GE(record["c"].get<int64_t>(), 1);
        const auto entries = Scripts::Runtime::Firebase::CloudRecord::ReadBlob(record["d"]);
        ASSERT_TRUE(entries);
        progress = Engine::Storage::Prefs::GetString("Battle_Progress");
        ASSERT_NE(progress.find(R"("ArenaRank":1)"), std::string::npos) << progress;
        EXPECT_NE(std::find(entries->begin(), entries->end(), std::make_pair(std::string("Battle_Progress"), progress)),
                  entries->end());
        deviceIdentifier = LocalPrefs::Get(Scripts::Runtime::SignIn::PlayerIdentityService::DeviceIdKey, "");
        ASSERT_FALSE(deviceIdentifier.empty());
    }

    // A new data folder: no saved key at all, only the device identifier.
    Engine::Testing::TemporaryFolder fresh;
    Engine::Storage::Prefs::Close();
    Engine::Storage::DataPaths::SetPersistent(fresh.Path());
    Engine::Storage::Prefs::Open(fresh.Path());
    LocalPrefs::ResetDefault();
    LocalPrefs::Set(Scripts::Runtime::SignIn::PlayerIdentityService::DeviceIdKey, deviceIdentifier);
    {
        InProcessGame game;
        ZelvanScreenHolder* holder = nullptr;
        // A fresh profile would start on the tutorial map; the restored one lands on the hub.
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        EXPECT_EQ(Scripts::Runtime::Firebase::FirebaseBoothstrap::Instance()->FirebasePersistentService()->DataId(),
                  dataId);
        EXPECT_EQ(Engine::Storage::Prefs::GetString("Battle_Progress"), progress);
    }
    LocalPrefs::ResetDefault();
}
