#include "AccountOverrideSteps.h"
#include "AppTestSupport.h"

#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/LayoutCheck.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/DebugConsole/AccountOverrideData.h"
#include "game/DebugService/AccountOverrideDebugView.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::DebugConsole::AccountOverrideData;
    using Scripts::Runtime::DebugService::AccountOverrideDebugView;

    bool GameStarted()
    {
        const auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
        const auto* state = context != nullptr ? context->GameState() : nullptr;
        return state != nullptr && state->GameRunning();
    }
} // namespace

// A debug build started with --account-override opens the debug start scene over the file's
// records instead of the game's start; a file that cannot be read stops the start, named.
TEST(AccountOverride, TheOptionOpensTheDebugStartSceneOverTheFilesRecords)
{
    Engine::Testing::TemporaryFolder data;
    const std::vector<std::string> common{"--headless", "--frames",          "5", "--content", ZELVAN_CONTENT_DIR,
                                          "--data-dir", data.Path().string()};
    std::vector<std::string> arguments = common;
    arguments.insert(arguments.end(), {"--account-override", AccountsFixture().string()});
    const Outcome run = RunToTheEnd(arguments);
    EXPECT_EQ(run.Status, 0) << run.Seen;
    EXPECT_NE(run.Seen.find("The debug start scene lists 2 override account(s)."), std::string::npos) << run.Seen;

    const std::string missing = (data.Path() / "none.txt").string();
    arguments = common;
    arguments.insert(arguments.end(), {"--account-override", missing});
    const Outcome refused = RunToTheEnd(arguments);
    EXPECT_EQ(refused.Status, 2);
    EXPECT_NE(refused.Seen.find("--account-override '" + missing + "' cannot be read."), std::string::npos)
        << refused.Seen;
}

// Over the fixture's two records, a tap on the number field and a typed 2 list the second
// account's saved keys; Show puts a value in the detail box (debug-init.png, laid out within the
// screen). Play remembers the number and goes on to the game's start with "AO: 2" on screen
// (account-override-marker.png).
TEST(AccountOverride, ATypedNumberAndPlayReachTheStartWithTheMarker)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    Engine::Input::InputInjector input;
    auto* scene = ShowDebugInit(game, input, '2');
    ASSERT_NE(scene, nullptr) << "the typed account's rows are shown";
    EXPECT_EQ(scene->m_Label->GetText(), "Select override account 1 - 2");
    ASSERT_EQ(scene->DataViews().size(), 2u);
    EXPECT_EQ(scene->DataViews()[0]->m_Key->GetText(), "Wood");
    EXPECT_EQ(scene->DataViews()[1]->m_Key->GetText(), "Ore");
    Click(game.runtime, input, scene->DataViews()[1]->m_DetailShow->Owner());
    EXPECT_EQ(scene->m_DataDetail->GetText(), "5");
    const auto faults = Engine::Testing::CheckLayout(*scene->Owner(), Engine::Screen::SafeArea(),
                                                     Engine::Testing::LayoutRules::Finished);
    EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
    Picture(game, "debug-init.png");

    Click(game.runtime, input, scene->m_PlayButton->Owner());
    ASSERT_TRUE(game.runtime.RunUntil(GameStarted, std::chrono::seconds(60))) << "Play goes on to the game's start";
    EXPECT_EQ(Engine::Storage::Prefs::GetInt(AccountOverrideData::PREFS_KEY, -1), 2);
    auto* marker = Engine::World::Current()->FindObjectOfType<AccountOverrideDebugView>();
    ASSERT_NE(marker, nullptr) << "the marker is kept across the loads";
    const auto* label = marker->Owner()->GetComponentInChildren<Engine::UI::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "AO: 2");
    EXPECT_TRUE(label->Owner()->ActiveInHierarchy());
    game.runtime.RunFrames(10);
    Picture(game, "account-override-marker.png");
    AccountOverrideData::SelectedOverride.clear();
}
