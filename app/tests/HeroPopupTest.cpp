/*
 * Spends a hero's free stat point through real taps in one in-process game, then starts a second
 * game and reads the same hero again. Stored preferences are the starting point: three records are
 * written before the first game is built, and the spent point has to come back through what the
 * game itself stored. CurrentHero reaches the hero model behind the screens, so the checks compare
 * the popup's text with the model and not only with itself. The first game must be destroyed
 * before the second is built, which the inner block sees to.
 */
#include "AppTestSupport.h"

#include "engine/testing/LayoutCheck.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/Combat/Players/Hero.h"
#include "game/HeroCards/IPlayerHeroes.h"

using namespace AppTests;

namespace
{
    // The starting hero at level 2 with its base stats: one level's stat points to spend.
    void SeedHeroWithAFreeStatPoint()
    {
        // Card 101 runs through all three records: as an owned card here, as the army's entry with
        // the same count of 10, and as the hero's unit at index 0. Change the id in one and the
        // others must follow.
        Engine::Storage::Prefs::SetString("Player_Unit_Cards",
                                          R"({"CardStats":[{"CardVariant":0,"id":101,"count":10,"level":1}]})");
        Engine::Storage::Prefs::SetString("Player_Army", R"({"PlayerArmy":[{"CardId":101,"Count":10}]})");
        Engine::Storage::Prefs::SetString(
            "Player_Hero_Cards",
            R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":1,"Level":2,"Experience":0,)"
            R"("Stats":{"Attack":2,"Defense":2,"Luck":1,"Leadership":1,"Magic":2},"StatsToDistribute":1,)"
            R"("Units":[{"CardId":101,"Index":0}]}]})");
        Engine::Storage::Prefs::Save();
    }

    // Asks the running game's context afresh on each call. The context itself is not checked for
    // null, so call it only once a game has reached its hub, and do not keep the result past that
    // game's end.
    Scripts::Cards::CardsPlayerHero* CurrentHero()
    {
        auto* heroes = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                           ->ServiceLocator()
                           .Get<Scripts::Runtime::Player::IPlayerHeroes>();
        return heroes != nullptr ? heroes->PlayerHero() : nullptr;
    }
} // namespace

// From the hub: the card tab, its hero tab, the current hero's card and its popup, where the
// attack button spends a free stat point; the next start finds it spent. The picture is
// hero-popup.png.
TEST(Game, TheHeroPopupSpendsAFreeStatPointAndTheNextStartKeepsIt)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CardManagmentScreen;
    using Scripts::Runtime::Screens::HeroCardInfoPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    SeedHeroWithAFreeStatPoint();
    // Declared outside the block because the second run compares against them. They are read from
    // the game, not fixed here: with the seeded attack of 2 and one point, both runs must end at 3
    // and 0.
    int attackBefore = 0;
    int pointsBefore = 0;
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ZelvanScreenHolder* holder = nullptr;
        auto* hub = SettledHubScreen(game, holder, 0);
        ASSERT_NE(hub, nullptr);
        runtime.RunFrames(30);
        Scripts::Cards::CardsPlayerHero* hero = CurrentHero();
        ASSERT_NE(hero, nullptr);
        attackBefore = hero->Hero()->Stats.Attack;
        pointsBefore = hero->StatsToDistribute();
        ASSERT_GT(pointsBefore, 0) << "the seeded hero has a point to spend";

        InjectedPointer pointer{runtime, {}};
        ASSERT_NE(TapHubTab(runtime, pointer.Input, *hub, "Cards"), nullptr);
        CardManagmentScreen* screen = WaitForTop<CardManagmentScreen>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(screen, nullptr);
        runtime.RunFrames(30);
        pointer.Click(CentreOf(screen->CardNavigation->HeroesButton->Owner()));
        runtime.RunFrames(20);
        auto* heroes = screen->HeroesPanel.Get();
        ASSERT_TRUE(heroes->Owner()->ActiveInHierarchy()) << "the hero tab is open";
        // The card must show the very object CurrentHero returned, otherwise the reads through
        // hero after the upgrade would watch a different one.
        ASSERT_EQ(heroes->PlayerHero->Hero(), hero);

        pointer.Click(CentreOf(heroes->PlayerHero->Owner()));
        runtime.RunFrames(20);
        auto* selector = heroes->HeroSelector.Get();
        ASSERT_TRUE(selector->IsSelected());
        ASSERT_TRUE(selector->UpgradeButton->ActiveInHierarchy()) << "a hero with points offers the upgrade";
        pointer.Click(CentreOf(selector->UpgradeButton.Get()));
        HeroCardInfoPopup* popup = WaitForTop<HeroCardInfoPopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(popup, nullptr) << "the upgrade button opens the hero's popup";
        runtime.RunFrames(30);
        ASSERT_TRUE(popup->StatsPageSelected());

        auto* points = popup->HeroDetails->LevelUpStats->StatModificationPanel.Get();
        ASSERT_TRUE(points->AttackButton->Owner()->ActiveInHierarchy());
        pointer.Click(CentreOf(points->AttackButton->Owner()));
        runtime.RunFrames(20);
        EXPECT_EQ(hero->Hero()->Stats.Attack, attackBefore + 1);
        EXPECT_EQ(hero->StatsToDistribute(), pointsBefore - 1);
        // The label pairs the new value with the hero's maximum, so an attack raised from 2 to 3
        // reads "3 / " and then that maximum.
        EXPECT_EQ(popup->HeroDetails->LevelUpStats->AttackText->GetText(),
                  std::to_string(attackBefore + 1) + " / " + std::to_string(hero->Hero()->MaxsStats.Attack));

        const std::string shot = Engine::Testing::ScreenshotPath("hero-popup.png");
        game.pipeline->SetScreenshotPath(shot);
        runtime.RunFrames(1);
        ASSERT_TRUE(game.pipeline->WriteScreenshot());
        const auto faults = Engine::Testing::CheckLayout(*popup->Owner(), Engine::Rect{0, 0, 540, 960});
        EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    // The next start reads the spent point.
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    game.runtime.RunFrames(30);
    // Looked up again, since the earlier hero pointer belonged to the first game.
    Scripts::Cards::CardsPlayerHero* hero = CurrentHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Hero()->Stats.Attack, attackBefore + 1);
    EXPECT_EQ(hero->StatsToDistribute(), pointsBefore - 1);
}
