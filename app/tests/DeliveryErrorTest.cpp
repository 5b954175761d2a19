#include "AppTestSupport.h"
#include "ErrorPopupWaits.h"

#include "engine/platform/PackStore.h"

#include <fstream>

using namespace AppTests;

namespace
{
    // Streaming assets holding one store pack, "content_1": fast follow and critical, one bundle
    // of nothing the start loads. Its folder is there for the store to report once the download
    // completes. The game's own streaming assets come back when it goes.
    struct OneCriticalFastFollowPack
    {
        OneCriticalFastFollowPack()
        {
            std::filesystem::create_directories(Folder.Path() / "packs" / "content_1");
            std::ofstream(Folder.Path() / "bundle_runtime_manifest.json")
                << R"({"Bundles": [{"Name": "content_1_b", "Size": 2097152, "AssetPack": "content_1",
                                    "AccessType": 4, "DownloadPolicy": 0}],
                       "AssetPacks": [{"Name": "content_1", "Type": 2, "Policy": 0, "UnlockMapRank": 0}]})";
            std::ofstream(Folder.Path() / "CustomAssetPacksData.json")
                << R"({"Entries": [{"AssetPackName": "content_1", "DeliveryType": 2,
                                    "AssetBundles": ["content_1_b"]}]})";
            Engine::Application::SetStreamingAssetsPath(Folder.Path().string());
        }
        ~OneCriticalFastFollowPack() { Engine::Application::SetStreamingAssetsPath(ZELVAN_CONTENT_DIR); }
        OneCriticalFastFollowPack(const OneCriticalFastFollowPack&) = delete;
        OneCriticalFastFollowPack& operator=(const OneCriticalFastFollowPack&) = delete;

        Engine::Testing::TemporaryFolder Folder;
    };
} // namespace

// The start's critical content download, failed once for want of a network, holds the start
// behind the content prompt with the failure's code and a retry; a tap on the retry shows the
// retrying text, the download goes through and the start goes on to the hub, nothing held up.
TEST(Game, AFailedContentDownloadWaitsBehindItsPromptAndRetryReachesTheHub)
{
    using Scripts::Runtime::Boothstrap::PlatformSettings;
    using Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    {
        PlatformSettings platform = PlatformSettings::Current();
        Engine::Platform::SimulatedPack pack;
        pack.Name = "content_1";
        pack.Size = 2097152;
        pack.FailFirst = 1;
        pack.Error = Engine::Platform::PackError::NetworkError;
        platform.PackStore.NotInstalled = {pack};
        PlatformSettings::Set(std::move(platform));
    }
    InProcessGame game;
    const OneCriticalFastFollowPack content;
    auto& runtime = game.runtime;
    runtime->Scenes().LoadNow("scenes/Boot");

    ZelvanStandAloneErrorPopup* popup = WaitForErrorPopup(runtime, "(NetworkError)");
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(10);
    const auto* entry = popup->CurrentEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Message.Value(),
              "The game could not download its content. Check your connection and try again. (NetworkError)");
    EXPECT_EQ(popup->m_CaptionLabel->GetText(), "Content download");
    EXPECT_EQ(popup->m_MessageLabel->GetText(), entry->Message.Value());
    ASSERT_NE(popup->m_RetryButton.Get(), nullptr);
    ASSERT_TRUE(popup->m_RetryButton->Owner()->ActiveInHierarchy());
    EXPECT_EQ(Engine::Platform::PackStore::FetchCount("content_1"), 1);

    Picture(game, "delivery-error.png");
    ExpectTheErrorPopupWithRetry(Engine::Testing::ScreenshotPath("delivery-error.png"));

    Engine::Input::InputInjector input;
    Click(runtime, input, popup->m_RetryButton->Owner());
    ASSERT_NE(popup->CurrentEntry(), nullptr);
    EXPECT_EQ(popup->CurrentEntry()->Message.Value(), "Retrying...");
    EXPECT_EQ(popup->m_MessageLabel->GetText(), "Retrying...");
    EXPECT_FALSE(popup->m_RetryButton->Owner()->ActiveInHierarchy());

    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_NE(WaitForTop<Scripts::Runtime::Screens::BattleScreen>(runtime, holder, std::chrono::seconds(60)), nullptr);
    EXPECT_TRUE(game.SettleOffers(*holder));
    EXPECT_FALSE(popup->Owner()->ActiveInHierarchy());
    EXPECT_EQ(Engine::Platform::PackStore::FetchCount("content_1"), 2);
    EXPECT_FALSE(Engine::Platform::PackStore::GetPackLocation("content_1").empty());
    auto& noInternet = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->GetNoInternetCommand();
    EXPECT_TRUE(noInternet.Instigators().empty());
    EXPECT_FALSE(noInternet.GetCondition()->IsTrue());
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
