/*
 * Plays a new profile through one arena battle that is given up at once, and follows the score
 * from the first map to the saved record. Two games run one after the other in the same test: the
 * first leaves the tutorial, fights and leaves the battle, the second only starts and reads. The
 * screen holder is filled in by the waits, and each step goes on only once the screen it needs is
 * on top, since a click on a covered button would prove nothing.
 */
#include "AppTestSupport.h"

#include "engine/ui/Text.h"
#include "game/Player/IPlayerDetails.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    // Looked up anew on each call, so that nothing from the first game is kept for the second. The
    // result is null while there is no game context, which is why the waits test it before using
    // it.
    Scripts::Runtime::Player::IPlayerDetails* PlayerDetails()
    {
        auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
        return context != nullptr ? context->ServiceLocator().Get<Scripts::Runtime::Player::IPlayerDetails>() : nullptr;
    }
} // namespace

// A new player leaves the tutorial map for the hub once the entry tutorial has ended, starts the
// arena fight and leaves the battle at once through the combat screen's leave popup: the result is
// a defeat without a turn, and the trophies stay at 0, on the hub and in the saved record the next
// start reads.
TEST(Game, OnAFreshProfileABattleLeftAtOnceIsLostWithoutGivingTrophies)
{
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::GenericZelvanPopup;
    // Declared ahead of both games, so it outlives them both.
    InProcessOutside outside;
    SeedTutorialsDone();
    {
        // The block ends this game before the second one is built, so the second start cannot lean
        // on anything the first still holds in memory.
        InProcessGame game;
        auto& runtime = game.runtime;
        runtime->Scenes().LoadNow("scenes/Boot");
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_NE(WaitForTop<MapScreen>(runtime, holder, std::chrono::seconds(60)), nullptr)
            << "a fresh profile starts on the tutorial map";
        runtime.RunFrames(10);
        ASSERT_NE(PlayerDetails(), nullptr);
        // From 0 an unchanged score shows that the defeat gave nothing. It cannot show whether a
        // defeat takes trophies off; that needs a start above 0.
        ASSERT_EQ(PlayerDetails()->Score(), 0);

        Engine::Input::InputInjector input;
        const auto click = [&](const Engine::SceneObject* object) { Click(runtime, input, object); };
        const auto back = [&] { PressBack(runtime, input); };

        FinishTheEntryTutorial(*holder);
        back();
        auto* hub = WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(30));
        ASSERT_NE(hub, nullptr) << "the back key leaves the map for the hub";
        ASSERT_TRUE(game.SettleOffers(*holder)) << "the offers on sale come up over the hub first";
        // The hub can be on top before it has found its delivery service, so that is waited for on
        // its own before the fight button is pressed.
        ASSERT_TRUE(runtime.RunUntil([&] { return hub->DeliveryServiceFound(); }, std::chrono::seconds(10)));
        runtime.RunFrames(10);

        ASSERT_NE(FightFromTheHub(runtime, input, holder, *hub), nullptr);
        runtime.RunFrames(30);

        back();
        auto* leave = WaitForTop<GenericZelvanPopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(leave, nullptr) << "the back key in a running battle asks first";
        EXPECT_EQ(leave->Caption->GetText(), "Leave the battle?");
        EXPECT_EQ(leave->Description->GetText(), "Leaving counts as a defeat.");
        // The right words can still wrap or be cut off, so the size each text wants is held
        // against its box; a text that fills the box exactly passes.
        for (const Engine::UI::Text* text : {leave->Caption.Get(), leave->Description.Get()})
        {
            const auto box = dynamic_cast<const Engine::UI::LayoutRect*>(text->Owner()->GetTransform())->GetRect();
            EXPECT_LE(text->PreferredWidth(), box.width) << text->GetText() << ": on one line in its box";
            EXPECT_LE(text->PreferredHeight(), box.height) << text->GetText() << ": no line cut off";
        }
        ASSERT_TRUE(leave->YesButton->Owner()->ActiveInHierarchy());
        click(leave->YesButton->Owner());

        auto* result = WaitForTop<CombatFinishedPopup>(runtime, holder, std::chrono::seconds(30));
        ASSERT_NE(result, nullptr);
        runtime.RunFrames(30);
        EXPECT_EQ(result->ResultText->GetText(), "No winner");
        EXPECT_EQ(result->DetailText->GetText(), "Turns: 0");
        // Nobody wins a battle that is left, yet it counts as a defeat. Both headers are checked,
        // so a popup showing the two at once fails as well.
        EXPECT_TRUE(result->HeaderLose->ActiveInHierarchy()) << "shown as a defeat";
        EXPECT_FALSE(result->HeaderWin->ActiveInHierarchy());
        EXPECT_EQ(PlayerDetails()->Score(), 0) << "a lost battle gives no trophies";

        Engine::SceneObject* close = CloseButtonOf(*result);
        ASSERT_NE(close, nullptr);
        click(close);
        hub = WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(30));
        ASSERT_NE(hub, nullptr);
        runtime.RunFrames(30);
        EXPECT_EQ(PlayerDetails()->Score(), 0);
        EXPECT_EQ(hub->ArenaRemainingScore->GetText(), "0/100");
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    // The next start reads the saved record.
    InProcessGame game;
    game.runtime->Scenes().LoadNow("scenes/Boot");
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.runtime.RunUntil(
        [&]
        {
            const bool started =
                SettledTop<MapScreen>(holder) != nullptr || SettledTop<BattleScreen>(holder) != nullptr;
            // The record must be loaded before the score is read: 0 is the expected value, and a
            // score read too early could be 0 for that reason alone.
            return started && PlayerDetails() != nullptr && PlayerDetails()->IsLoaded();
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(PlayerDetails()->Score(), 0) << "the saved record keeps the trophies";
}
