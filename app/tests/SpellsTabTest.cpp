/*
 * Walks one path through a running game by taps: hub, card screen, spell tab, a single spell and
 * the popup with that spell's details. The fixture supplies the game, its runtime and the screen
 * holder, and frames are run after a tap before its result is read. Each stop builds on the one
 * before, so the steps a later line depends on are ASSERTs that end the test.
 */
#include "AppTestSupport.h"

#include "engine/testing/LayoutCheck.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/SpellsPanel.h"

#include <algorithm>

using namespace AppTests;

// From the hub: the card tab, its spell tab with the starting spells, and a spell's card with its
// numbers. The pictures are spells-tab.png and spell-info.png.
TEST_F(ReturningPlayer, TheSpellTabListsTheStartingSpellsAndOpensTheCardOfOne)
{
    using Scripts::Runtime::CardScreens::HeroSpellCardPrefab;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CardInfoPopup;
    using Scripts::Runtime::Screens::CardManagmentScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    auto* hub = SettledHubScreen(game, holder, 0);
    ASSERT_NE(hub, nullptr);
    runtime.RunFrames(30);

    InjectedPointer pointer{runtime, {}};
    ASSERT_NE(TapHubTab(runtime, pointer.Input, *hub, "Cards"), nullptr);
    CardManagmentScreen* screen = WaitForTop<CardManagmentScreen>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(screen, nullptr);
    runtime.RunFrames(30);
    pointer.Click(CentreOf(screen->CardNavigation->SpellButton->Owner()));
    runtime.RunFrames(30);
    auto* spells = screen->SpellsPanel.Get();
    ASSERT_TRUE(spells->Owner()->ActiveInHierarchy()) << "the spell tab is open";
    std::vector<HeroSpellCardPrefab*> cards = spells->SpellCards->Cards();
    // Sorted by Index so that front(), used from here on, is the spell with the lowest index
    // whatever order Cards() returns.
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->Index < b->Index; });
    ASSERT_FALSE(cards.empty()) << "a new player starts with spells";
    for (auto* card : cards)
    {
        EXPECT_TRUE(card->Owner()->ActiveInHierarchy());
        EXPECT_FALSE(card->ManaCost->GetText().empty()) << "each card shows its mana cost";
    }
    game.pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath("spells-tab.png"));
    runtime.RunFrames(1);
    ASSERT_TRUE(game.pipeline->WriteScreenshot());

    pointer.Click(CentreOf(cards.front()->Owner()));
    runtime.RunFrames(20);
    ASSERT_TRUE(cards.front()->IsSelected()) << "a tapped spell rises";
    // Either the info or the upgrade button may be in view on the risen card. The choice is made
    // after the selection, and the tap goes to the one that can be seen.
    Engine::SceneObject* info = cards.front()->InfoButton->ActiveInHierarchy() ? cards.front()->InfoButton.Get()
                                                                               : cards.front()->UpgradeButton.Get();
    pointer.Click(CentreOf(info));
    CardInfoPopup* popup = WaitForTop<CardInfoPopup>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(popup, nullptr) << "its shelf opens the spell's card";
    runtime.RunFrames(30);
    ASSERT_NE(popup->Data().ZelvanSpellCard, nullptr);
    EXPECT_EQ(popup->Data().ZelvanSpellCard->Id(), cards.front()->Id());
    EXPECT_TRUE(popup->CardDetailPanel->SpellDetails->Owner()->ActiveInHierarchy());
    // rfind from position 0 can match only at the very start, so a result of 0 means the text
    // begins with the card's cost: for "3", the text "3 +1" gives 0 and "13" gives npos. An empty
    // cost would match any text, which is why the loop above checks for one.
    EXPECT_EQ(popup->CardDetailPanel->SpellDetails->ManaText->GetText().rfind(cards.front()->ManaCost->GetText(), 0),
              0u)
        << "the card's mana cost, then the next level's change";
    game.pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath("spell-info.png"));
    runtime.RunFrames(1);
    ASSERT_TRUE(game.pipeline->WriteScreenshot());
    const auto faults = Engine::Testing::CheckLayout(*popup->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
