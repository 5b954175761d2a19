#include "AppTestSupport.h"

#include "game/BattleHub/ArenaInfoPopup.h"

using namespace AppTests;

// A returning player taps the hub's arena info button: the arena page comes up over the hub and
// its OK button takes him back. The picture is arena-info.png.
TEST_F(ReturningPlayer, TheHubsArenaInfoButtonOpensTheArenaPageAndItsButtonClosesIt)
{
    using Scripts::Runtime::Screens::ArenaInfoPopup;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    auto* hub = SettledHubScreen(game, holder, 0);
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->ArenaInfoButton->Owner()->ActiveInHierarchy());
    ASSERT_TRUE(hub->ArenaInfoButton->Enabled()) << "its popup has a template";

    Engine::Input::InputInjector input;
    Click(runtime, input, hub->ArenaInfoButton->Owner());
    ArenaInfoPopup* popup = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] { return (popup = SettledTop<ArenaInfoPopup>(holder)) != nullptr; },
                                 std::chrono::seconds(10)));
    runtime.RunFrames(30);
    Picture(game, "arena-info.png");

    Click(runtime, input, popup->m_CloseButton->Owner());
    EXPECT_TRUE(
        runtime.RunUntil([&] { return SettledTop<BattleScreen>(holder) != nullptr; }, std::chrono::seconds(10)));
    EXPECT_EQ(holder->GetOnStack<ArenaInfoPopup>(true), nullptr);
}
