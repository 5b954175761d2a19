// What the player sees when the start fails: the stand-alone error popup with the reason, the
// start-up scene's or one made for it.
#include "StartFixture.h"

#include "engine/ui/Text.h"
#include "game/Boothstrap/StartFailurePopup.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"
#include "game/Firebase/FirebaseRemoteConfig.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace StartTesting;
using ::testing::StartsWith;

namespace
{
    // Some tests run the whole start-up scene through Start, while others build their own runtime
    // and skip Start to reach failures that come before or during the first scene.
    class StartFailureTest : public StartFixture
    {
    protected:
        // As the application does in a window.
        void ShowFailuresOnThePopup()
        {
            // Has to be set before Start, so that it is in place when the start flow reports its
            // failure.
            Engine::StartFailure::SetHandler([](const std::string& reason) { ShowStartFailure(reason); });
        }

        static std::string Replaced(std::string text, const std::string& from, const std::string& to)
        {
            // Replaces the first match only. If the start-up document no longer holds the text,
            // the check fails and names it, so the cause is plain even though the start then runs
            // unbroken.
            const size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            return at == std::string::npos ? text : text.replace(at, from.size(), to);
        }
    };
} // namespace

TEST_F(StartFailureTest, AFailedStartFlowShowsItsReasonOnTheStartUpScenesPopup)
{
    ShowFailuresOnThePopup();
    Start(Replaced(StartupDocument(), "\"assets/AppsFlyerSettings\"", "\"assets/Missing\""));
    ASSERT_TRUE(RunUntil([] { return Engine::StartFailure::Happened(); }));
    EXPECT_EQ(Engine::StartFailure::Reason(), "The attribution settings reference 'assets/Missing' names no asset.");

    auto* popup = Find<ZelvanStandAloneErrorPopup>();
    // Compares pointers, so a second popup made beside the scene's own would fail here even if it
    // showed the same text.
    ASSERT_EQ(popup, Context()->m_ErrorPopup.Get()) << "the start-up scene's popup, not a new one";
    ASSERT_NE(popup->CurrentEntry(), nullptr);
    EXPECT_EQ(popup->CurrentEntry()->Caption.Value(), "The game cannot start");
    EXPECT_EQ(popup->m_MessageLabel.Get()->GetText(), Engine::StartFailure::Reason());
    EXPECT_FALSE(popup->CurrentEntry()->RetryCallback) << "there is nothing to retry";
    EXPECT_TRUE(popup->Owner()->ActiveInHierarchy());
    // The failure was handled on its way to the popup, so no task may be left with an error that
    // nobody looked at.
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

TEST_F(StartFailureTest, ABrokenRemoteConfigFileInTheDataFolderIsNamedAndTheStartGoesOnWithTheDefaults)
{
    const std::filesystem::path file = DataFolder() / Scripts::Runtime::Firebase::FirebaseRemoteConfig::FileName;
    std::ofstream(file) << "{ \"Version\": 2,\n  \"TestingGroup\": x }\n";
    Start();
    ASSERT_TRUE(RunUntilRunning());
    EXPECT_FALSE(Engine::StartFailure::Happened());
    EXPECT_FALSE(LogLines("remote config '" + file.string() + "': parse error at line 2, column 19").empty());
}

TEST_F(StartFailureTest, BeforeAnySceneThePopupIsMadeFromTheTemplate)
{
    // A bare runtime without the start-up scene: there is no context whose popup could be used, so
    // one has to be made.
    Engine::Testing::HeadlessRuntime runtime;
    ZelvanStandAloneErrorPopup* popup = ShowStartFailure("the data folder '/x' cannot be used");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Owner()->ActiveInHierarchy());
    // The reason starts with a small letter and the popup shows it with a capital one.
    EXPECT_EQ(popup->m_MessageLabel.Get()->GetText(), "The data folder '/x' cannot be used");
    // The popup must belong to a scene although the test has loaded none.
    EXPECT_NE(popup->Owner()->GetScene(), nullptr);
    runtime.RunFrames(2);
    EXPECT_TRUE(popup->Owner()->ActiveInHierarchy()) << "it stays up";
}

TEST_F(StartFailureTest, AStartUpSceneThatCannotBeBuiltIsTheStartFailureAndItsErrorIsLoggedOnce)
{
    // This test never calls Start, so the fixture's own runtime and log capture do not exist, and
    // it makes both here.
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Log::ScopedCapture log;
    auto& scenes = runtime->Scenes();
    scenes.RegisterBuilder("scenes/Boot",
                           [](Engine::Scene& scene)
                           {
                               Engine::SceneDocument::Parse(
                                   R"({ "objects": [ { "name": "FirstScene", "components": [
                                        { "$type": "FirstScene", "m_LoadingScene": "scenes/Broken" } ] } ] })",
                                   "scenes/Boot")
                                   .Build(scene);
                           });
    // Registering succeeds; the exception comes only when FirstScene asks for the scene and the
    // builder runs.
    scenes.RegisterBuilder("scenes/Broken", [](Engine::Scene&) { throw std::runtime_error("a broken document"); });
    scenes.LoadNow("scenes/Boot");
    ASSERT_TRUE(runtime.RunUntil([] { return Engine::StartFailure::Happened(); }));
    EXPECT_EQ(Engine::StartFailure::Reason(), "The start-up scene 'scenes/Broken' cannot be loaded (see the log).");
    // Counts messages that contain the text, not occurrences within a message. Two would mean the
    // same error was reported at two levels; none would mean the reason points to a log that says
    // nothing.
    size_t mentions = 0;
    for (const auto& message : log.Messages())
        mentions += message.find("a broken document") != std::string::npos ? 1 : 0;
    EXPECT_EQ(mentions, 1u);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
