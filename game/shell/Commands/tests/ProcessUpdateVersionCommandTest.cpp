/*
 * Runs the update command on the fixture's screen stack and checks which popup opens, with which
 * texts and whether a chest comes with it. Entry builds one row of the settings, RunFrom runs a
 * command over those settings and then lets frames pass, and the tests read the data of the popup
 * on top. The command reads the fixture's settings by reference, so a test changes them before it
 * calls RunFrom. An opened popup stays on the stack, so a test that runs again closes it first.
 * The application version and the count of unobserved errors are global, so the fixture resets
 * them around each test.
 */
#include "game/Commands/Commands/ProcessUpdateVersionCommand.h"

#include "engine/async/UnobservedErrors.h"
#include "engine/runtime/Application.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/Popups/LargeUpdatePopup.h"
#include "game/Popups/MigrationGenericPopup.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/ScreensTesting/ScreenStackFixture.h"
#include "game/Settings/UpdateVersionSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace UpdateVersionTesting
{
    using Korvel::Framework::Localization::LocalizedTermId;
    using Korvel::Tracking::Versions::AppUpdate;
    using Korvel::Tracking::Versions::UpdateVersionSettings;
    using Korvel::Tracking::Versions::VersionUpdate;
    using Scripts::Runtime::Boothstrap::ProcessUpdateVersionCommand;
    using Scripts::Runtime::Commands::TutorialCommands::CommandCategories;
    using Scripts::Runtime::Screens::Popups::LargeUpdatePopup;
    using Scripts::Runtime::Screens::Popups::MigrationGenericPopup;

    // Untranslated terms read as the marker and their default text.
    const std::string Marker = LocalizedTermId::NotLocalizedMarker;

    // The command over the test's settings instead of the loaded ones.
    class TestUpdateCommand final : public ProcessUpdateVersionCommand
    {
    public:
        // The new version stays at 321, so the old version and the settings alone decide the
        // outcome. The settings are held by reference and must outlive the command.
        TestUpdateCommand(int32_t fromVersion, const UpdateVersionSettings& settings)
            : ProcessUpdateVersionCommand(1000, {CommandCategories::ApplicationStarted}, AppUpdate{321, fromVersion},
                                          false, false, true),
              m_Settings(settings)
        {
        }

    protected:
        const UpdateVersionSettings* UpdateSettings() const override { return &m_Settings; }

    private:
        const UpdateVersionSettings& m_Settings;
    };

    VersionUpdate Entry(int32_t limit, const std::string& text, bool large = false)
    {
        VersionUpdate entry;
        entry.LastVersionUpperLimit = limit;
        // The command puts the application version in place of {0}. Entry(321, "Dragons")
        // therefore ends up as "Dragons in 3.2.1", with the marker in front because the term has
        // no translation.
        entry.UpdateMessage = LocalizedTermId("Update_" + text, text + " in {0}");
        entry.UpdateMessageCaption = LocalizedTermId("Caption_" + text, "Version {0}");
        // Every entry carries a chest, large or not, so a popup without one tells which path was
        // taken and not what the entry lacked.
        entry.UpdateReward = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
        entry.UseLargeUpdatePopup = large;
        return entry;
    }

    class ProcessUpdateVersionCommandTest : public CommandsTesting::ScreenStackFixture
    {
    protected:
        ProcessUpdateVersionCommandTest()
        {
            Register<LargeUpdatePopup>("LargeUpdatePopup");
            Register<MigrationGenericPopup>("MigrationGenericPopup");
            // The expected texts depend on this value: "Version {0}" has to come out as "Version
            // 3.2.1".
            Engine::Application::SetVersion("3.2.1");
            Engine::UnobservedErrors::Reset();
            settings.DefaultUpdateMessage =
                Korvel::Framework::Core::Localization::TextReference::Create("Welcome to {0}");
        }
        ~ProcessUpdateVersionCommandTest() override
        {
            Engine::Application::Reset();
            Engine::UnobservedErrors::Reset();
        }

        // Runs the command from the version and lets the popup it asks for open.
        void RunFrom(int32_t fromVersion)
        {
            // The flag belongs to the fixture and is still true after an earlier run in the same
            // test. Without this line the check below could pass on the old result.
            finished = false;
            auto command = std::make_shared<TestUpdateCommand>(fromVersion, settings);
            Run(*command);
            EXPECT_TRUE(finished) << "finished as soon as the popup is asked for";
            // The command does not wait for its popup, so opening takes these further frames. The
            // local pointer keeps the command alive until they are over.
            runtime.RunFrames(10);
        }

        UpdateVersionSettings settings;
    };
} // namespace UpdateVersionTesting

using namespace UpdateVersionTesting;

TEST_F(ProcessUpdateVersionCommandTest, TheEntryWithTheHighestLimitAtOrAboveTheOldVersionIsShownElseTheDefault)
{
    // From 300 only the limit 321 is high enough. From 200 both limits are, and 321 wins as the
    // higher one. From 400 neither is, so ShowDefault decides between the default text and no
    // popup.
    settings.VersionUpdates = {Entry(251, "Castles"), Entry(321, "Dragons")};
    struct Case
    {
        int32_t From;
        bool ShowDefault;
        bool Shown;
        std::string Caption;
        std::string Message;
        bool Chest;
    };
    const Case cases[] = {
        {300, false, true, Marker + "Version 3.2.1", Marker + "Dragons in 3.2.1", true},
        {200, false, true, Marker + "Version 3.2.1", Marker + "Dragons in 3.2.1", true},
        {251, false, true, Marker + "Version 3.2.1", Marker + "Dragons in 3.2.1", true},
        {400, true, true, "", "Welcome to 3.2.1", false},
        {400, false, false, "", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.From);
        settings.ShowDefault = c.ShowDefault;
        RunFrom(c.From);
        MigrationGenericPopup* popup = Top<MigrationGenericPopup>();
        ASSERT_EQ(popup != nullptr, c.Shown);
        EXPECT_EQ(Top<LargeUpdatePopup>(), nullptr);
        // The case without a popup ends here, as there is no data to read and nothing to close.
        if (popup == nullptr)
            continue;
        EXPECT_EQ(popup->Data().UpdateCaption, c.Caption);
        EXPECT_EQ(popup->Data().UpdateMessage, c.Message);
        EXPECT_EQ(popup->Data().MigrationChest != nullptr, c.Chest);
        // Leaves the stack as it was, so the next case cannot find this popup and take it for its
        // own.
        Close<MigrationGenericPopup>();
    }
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

TEST_F(ProcessUpdateVersionCommandTest, TheLargePopupIsShownInsteadOfTheMessageAndTakesNoChest)
{
    settings.VersionUpdates = {Entry(321, "Dragons", true)};
    // 300 lies below the limit 321, so the entry is chosen as in the test above; its large flag is
    // what changes the popup.
    RunFrom(300);
    EXPECT_NE(Top<LargeUpdatePopup>(), nullptr);
    EXPECT_EQ(Top<MigrationGenericPopup>(), nullptr) << "the chest goes with the message popup only";
}

TEST_F(ProcessUpdateVersionCommandTest, ATextWithoutItsPlaceholderIsShownAsIsAndABrokenOneReachesTheUnobservedReport)
{
    // VersionUpdates stays empty in this test, so both runs fall through to the default message.
    settings.ShowDefault = true;
    settings.DefaultUpdateMessage = Korvel::Framework::Core::Localization::TextReference::Create("New things");
    RunFrom(100);
    ASSERT_NE(Top<MigrationGenericPopup>(), nullptr);
    EXPECT_EQ(Top<MigrationGenericPopup>()->Data().UpdateMessage, "New things");
    Close<MigrationGenericPopup>();

    // The version is the value for {0} and nothing stands behind {1}, so building the text fails.
    // By then RunFrom has already seen the command finish, which is why the error shows up in the
    // global count and not in the command's result.
    settings.DefaultUpdateMessage = Korvel::Framework::Core::Localization::TextReference::Create("New {1}");
    RunFrom(100);
    EXPECT_EQ(Top<MigrationGenericPopup>(), nullptr);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 1u) << "the command had finished: nobody awaits the popup";
}
