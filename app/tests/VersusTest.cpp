#include "AppTestSupport.h"

#include "engine/reflect/FieldJson.h"
#include "game/Arena/BattleProgressState.h"
#include "game/Arena/IBattleProgressService.h"

using namespace AppTests;

namespace
{
    // The text of the child called `name` of the object, or a note that there is none.
    std::string TextOf(Engine::SceneObject* object, const std::string& name)
    {
        Engine::SceneObject* child = object != nullptr ? ChildNamed(object, name) : nullptr;
        auto* text = child != nullptr ? child->GetComponent<Engine::UI::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "no " + name;
    }

    // The saved battle progress as the game reads it back, every field written out.
    std::string SavedProgress()
    {
        using Engine::Reflect::FieldJson;
        return FieldJson::ToJson(FieldJson::FromJson<Scripts::Runtime::Arena::BattleProgressState>(
            Engine::Storage::Prefs::GetString("Battle_Progress")));
    }
} // namespace

// A versus battle is a test battle between two computer brains: once its result is closed the
// set-up screen is on top again with no combat screen left, its sides are "Side 1" and "Side 2"
// on the set-up screen, over the battle and in the result alike, and it counts for no player:
// the saved battle progress is as it was before.
TEST_F(ReturningPlayer, AVersusBattleEndsBackOnTheSetUpScreenNamesItsSidesOneWayAndCountsForNoPlayer)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::UI::CombatScreen::CombatScreen;
    using Scripts::UI::SetupScreen::SetupScreen;
    Engine::Random::InitState(20261228);
    Scripts::Runtime::Arena::IBattleProgressService* progress = nullptr;
    // The progress as it stands while the battle is under way, long after the start's own saves.
    std::string savedBefore;
    int32_t wonBefore = -1;
    int32_t foughtBefore = -1;
    std::vector<std::string> overTheBattle;
    const auto underWay = [&](CombatScreen& combat)
    {
        for (const auto& header : combat.PlayersPanels)
            overTheBattle.push_back(TextOf(header->Owner(), "Side"));
        progress = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                       ->ServiceLocator()
                       .Get<Scripts::Runtime::Arena::IBattleProgressService>();
        if (progress == nullptr)
            return;
        savedBefore = SavedProgress();
        wonBefore = progress->Progress().BattlesWon;
        foughtBefore = progress->Progress().BattlesFought;
    };
    CombatFinishedPopup* popup = PlayVersusBattleToItsResult(game, holder, false, underWay);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(wonBefore, 2) << "the returning player's wins";
    const auto settled = [this] { return !holder->IsProcessing(); };
    ASSERT_TRUE(runtime.RunUntil(settled, std::chrono::seconds(30)));
    runtime.RunFrames(30);

    auto* setup = holder->GetOnStack<SetupScreen>(false);
    ASSERT_NE(setup, nullptr) << "the set-up screen stays under the result";
    const std::vector<std::string> sides{"Side 1", "Side 2"};
    EXPECT_EQ((std::vector<std::string>{TextOf(setup->PlayerOneSetup->Owner(), "Caption"),
                                        TextOf(setup->PlayerTwoSetup->Owner(), "Caption")}),
              sides)
        << "the set-up screen";
    EXPECT_EQ(overTheBattle, sides) << "the combat screen";
    EXPECT_EQ((std::vector<std::string>{popup->PlayerName->GetText(), popup->OpponentName->GetText()}), sides)
        << "the result";
    const std::string outcome = popup->ResultText->GetText();
    EXPECT_TRUE(outcome == "Side 1 wins" || outcome == "Side 2 wins") << outcome;
    std::cerr << "Versus battle: " << outcome << "\n";

    Engine::SceneObject* close = nullptr;
    for (auto* button : popup->Owner()->GetComponentsInChildren<Engine::UI::Button>())
        if (button->Owner()->Name() == "Close")
            close = button->Owner();
    ASSERT_NE(close, nullptr);
    InjectedPointer pointer{runtime, {}};
    pointer.Click(CentreOf(close));
    ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<CombatFinishedPopup>(false) == nullptr && settled(); },
                                 std::chrono::seconds(30)));
    runtime.RunFrames(30);
    EXPECT_EQ(holder->GetOnStack<SetupScreen>(true), setup) << "back on the set-up screen";
    EXPECT_EQ(holder->GetOnStack<CombatScreen>(false), nullptr) << "no combat screen stays";
    EXPECT_NE(holder->GetOnStack<BattleScreen>(false), nullptr);
    EXPECT_EQ(holder->StackCount(), 2) << "the hub and the set-up screen";

    EXPECT_EQ(progress->Progress().BattlesWon, wonBefore);
    EXPECT_EQ(progress->Progress().BattlesFought, foughtBefore);
    EXPECT_EQ(SavedProgress(), savedBefore) << "the saved progress";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
