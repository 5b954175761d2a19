/*
 * Runs the shared combat screen fixture with the game's registered screen templates and checks
 * that their panels, buttons and popup are wired to the screen's behaviour. The test class
 * redirects the screen references in its constructor, so ShowBattle, called later in each test,
 * loads the game's template. From there the tests press controls and read the results from the
 * messages heard, the saved settings, the calls made on the fake combat and the screen's own
 * state.
 */
#include "game/BattleTesting/CombatScreenFixture.h"

#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "framework/Localization/TextReference.h"
#include "game/BattleHub/ScreenContent.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/UI/CombatScreen/CombatScreenContent.h"

using namespace CombatScreenTesting;

namespace
{
    // The fixture's battle shown with the game's own template instead of the test's.
    class CombatScreenContentTest : public CombatScreenTest
    {
    protected:
        // Content has to be registered before a screen is loaded from its address. Assigning to
        // the CombatScreen key replaces any reference the fixture has put there, and the popup
        // gets its own entry because the back key opens it.
        CombatScreenContentTest()
        {
            Scripts::UI::CombatScreen::RegisterCombatScreenContent();
            Scripts::Runtime::Screens::RegisterScreenContent();
            provider.References[&Engine::TypeInfo::Of<CombatScreen>()] =
                Engine::AssetRef(CombatScreen::TemplateAddress);
            provider.References[&Engine::TypeInfo::Of<Scripts::Runtime::Screens::GenericZelvanPopup>()] =
                Engine::AssetRef(Scripts::Runtime::Screens::GenericZelvanPopup::TemplateAddress);
        }

        // Holds Escape down for one full frame, so the press is seen before the release, then lets
        // the screens settle. Returns the popup on the stack, or null if none has opened, which
        // callers have to check.
        Scripts::Runtime::Screens::GenericZelvanPopup* PressBack()
        {
            Engine::Input::InputInjector keys;
            keys.PressKey(Engine::Input::Key::Escape);
            runtime.RunFrames(1);
            keys.ReleaseKey(Engine::Input::Key::Escape);
            Settle();
            return holder->GetOnStack<Scripts::Runtime::Screens::GenericZelvanPopup>(true);
        }

        // Climbs the parent chain from the panel's own transform until it meets the screen's or
        // runs out of parents. A panel on the screen's own object counts as below it. A reference
        // that still points into the template ends at a null parent and gives false.
        static bool Below(const Engine::Component* panel, const CombatScreen* screen)
        {
            for (const Engine::Transform* at = panel->Owner()->GetTransform(); at != nullptr; at = at->Parent())
                if (at == screen->Owner()->GetTransform())
                    return true;
            return false;
        }
    };
} // namespace

TEST_F(CombatScreenContentTest, TheGamesTemplateHoldsEveryPanelOfTheShownScreen)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr) << (handler.Failures.empty() ? "" : handler.Failures[0]);
    EXPECT_TRUE(handler.Failures.empty());
    EXPECT_TRUE(screen->CombatRunning());
    EXPECT_FALSE(log.Contains("hero headers for")) << "a header for each of the two sides";

    // Gathered as base pointers so that one loop can check them all. A null entry stops the test
    // before its owner is read.
    const std::vector<const Engine::Component*> panels = {screen->UnitOrderPanel.Get(),
                                                          screen->SpellBookBookPanel.Get(),
                                                          screen->SpellBookButton.Get(),
                                                          screen->GameSettings.Get(),
                                                          screen->UnitIconOverlay.Get(),
                                                          screen->GridInfoText.Get(),
                                                          screen->Pass.Get(),
                                                          screen->Skip.Get(),
                                                          screen->DebugPanel.Get(),
                                                          screen->PlayersPanels[0].Get(),
                                                          screen->PlayersPanels[1].Get()};
    for (const Engine::Component* panel : panels)
    {
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(Below(panel, screen)) << panel->Owner()->Name() << " belongs to the shown copy, not the template";
    }
    // ActiveSelf reads the object's own switch, while ActiveInHierarchy further down also depends
    // on the parents, so a button inside a hidden group counts as hidden.
    EXPECT_FALSE(screen->SpellBookBookPanel->Owner()->ActiveSelf()) << "the book opens on demand";
    EXPECT_FALSE(screen->InfoPopup->ActiveSelf());
    EXPECT_FALSE(screen->DebugPanel->KillAllButton->Owner()->ActiveInHierarchy()) << "not a debug game";
    EXPECT_TRUE(screen->SpellBookButton->Owner()->ActiveInHierarchy());
    EXPECT_EQ(screen->UIelemnts.size(), 7u);
    EXPECT_EQ(screen->PlayersPanels[0]->Caption->GetText(), "You");
    EXPECT_EQ(screen->PlayersPanels[1]->Caption->GetText(), "Foe");
}

// Passing true shows the battle as a test battle, where neither side is the local player; the
// captions then count from 1, although player numbers start at 0.
TEST_F(CombatScreenContentTest, ATestBattleHasNoYouAndFoeAndNamesItsSidesOverTheirHeroes)
{
    CombatScreen* screen = ShowBattle(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->PlayersPanels[0]->Caption->GetText(), "Side 1");
    EXPECT_EQ(screen->PlayersPanels[1]->Caption->GetText(), "Side 2");
}

TEST_F(CombatScreenContentTest, TheTemplatesControlsReachTheScreen)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    std::vector<std::pair<Core::IPlayerBrain*, int>> swaps;
    // The brain is kept as a raw pointer because it is only compared for identity with the
    // factory's. The list is a local taken by reference, so the subscription must not fire after
    // the test.
    Messages::Subscribe(Channel::SWAP_BRAIN, Engine::Delegate<void(std::shared_ptr<Core::IPlayerBrain>, int32_t)>(
                                                 [&swaps](std::shared_ptr<Core::IPlayerBrain> brain, int32_t number)
                                                 { swaps.emplace_back(brain.get(), number); }));

    // Messages heard while the battle was being shown are dropped, so the list below holds just
    // those of the two clicks. Each click sends CANCEL ahead of its own message.
    heard.clear();
    screen->Pass->onClick.Invoke();
    screen->Skip->onClick.Invoke();
    EXPECT_THAT(heard, ElementsAre("CANCEL", "PASS", "CANCEL", "SKIP"));

    auto* speed = screen->GameSettings->SpeedupButton->GetComponent<Engine::UI::Button>();
    ASSERT_NE(speed, nullptr);
    // Each click moves the speed one step and saves it: the first stores 2, the second 3.
    speed->onClick.Invoke();
    speed->onClick.Invoke();
    EXPECT_EQ(screen->Speed(), 3);
    EXPECT_THAT(settings.SpeedsSaved, ElementsAre(2, 3));
    EXPECT_EQ(screen->GameSettings->SpeedButtonLabel->GetText(), "3x");

    // Switching auto fight on must hand side 0 to the computer brain exactly once.
    screen->GameSettings->AutoFightTogle->SetIsOn(true);
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0], std::make_pair(factory.Computer.get(), 0));
    EXPECT_TRUE(screen->BattleStats().AutoFight);

    // The book button on the player's turn opens the page with the hero's spells, named and priced.
    auto fire = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
    fire->Card = std::make_shared<Scripts::Cards::Spells::SpellCard>();
    fire->Card->SetCardName(Korvel::Framework::Core::Localization::TextReference::Create("Fireball"));
    fire->SetManaCost(4);
    player->Hero->Book.Setup({fire});
    player->Hero->Mana = 6;
    // It has to be the player's turn when the book button is clicked. The mana of 6 covers the
    // spell's cost of 4.
    combat.Context.CurrentPlayingPlayer = player.get();
    screen->SpellBookButton->Button->onClick.Invoke();
    EXPECT_TRUE(screen->SpellBookBookPanel->Owner()->ActiveInHierarchy());
    const auto slots = screen->SpellBookBookPanel->Spells();
    // The page keeps its four slots whatever the book holds: with one spell, slot 0 is filled and
    // slot 1 shows its empty look.
    ASSERT_EQ(slots.size(), 4u);
    ASSERT_NE(slots[0]->Spell(), nullptr);
    EXPECT_EQ(slots[0]->Spell()->Card, fire->Card);
    EXPECT_EQ(slots[0]->Cost->GetText(), "4");
    EXPECT_EQ(slots[0]->CardDetails->NameText->GetText(), "Fireball");
    EXPECT_EQ(slots[1]->Spell(), nullptr);
    EXPECT_TRUE(slots[1]->m_EmptySlot->ActiveSelf());
}

TEST_F(CombatScreenContentTest, TheGamesLeavePopupAsksAndItsButtonsCancelOrAbandonTheBattle)
{
    // Both sides still stand: the battle is not over.
    UiTests::Army army(runtime);
    combat.Context.Units = std::make_unique<Core::BattleUnitsCollection>();
    // The units go in before the screen is shown, one stack for player 0 and one for player 1.
    combat.Context.Units->Add(army.Add("Knight", 5, 0), true);
    combat.Context.Units->Add(army.Add("Wolf", 5, 1), true);
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    auto* popup = PressBack();
    ASSERT_NE(popup, nullptr) << (handler.Failures.empty() ? "" : handler.Failures[0]);
    EXPECT_TRUE(popup->IsTransparent()) << "the battle stays in sight";
    EXPECT_EQ(popup->Caption->GetText(), "GenericPopup/GenericPopup_Caption_LeaveBattle");
    EXPECT_EQ(popup->Description->GetText(), "GenericPopup/GenericPopup_Description_LeaveBattle");

    // Cancel: the battle goes on.
    popup->Owner()->GetTransform()->Find("Panel/No")->Owner()->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    Settle();
    EXPECT_EQ(holder->GetOnStack<Scripts::Runtime::Screens::GenericZelvanPopup>(true), nullptr);
    EXPECT_TRUE(screen->CombatRunning());
    // Cancelling must not reach the combat, so the calls are still the two made on showing it.
    EXPECT_THAT(combat.Calls, ElementsAre("Prepare", "Start"));

    // Confirm: the battle is abandoned and handed back once.
    popup = PressBack();
    // The first popup has left the stack, so the pointer is fetched anew before its button is
    // looked up.
    ASSERT_NE(popup, nullptr);
    popup->Owner()->GetTransform()->Find("Panel/Yes")->Owner()->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    Settle();
    EXPECT_FALSE(screen->CombatRunning());
    EXPECT_THAT(combat.Calls, ElementsAre("Prepare", "Start", "Cancel"));
    // Abandoning a battle reports its end through the same event as playing it out, and just once.
    EXPECT_EQ(finished.size(), 1u);
}
