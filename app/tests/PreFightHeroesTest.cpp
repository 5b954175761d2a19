#include "AppTestSupport.h"

#include "engine/testing/LayoutCheck.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/PreFightPopup/HeroSelector.h"

using namespace AppTests;

namespace
{
    int32_t CardIdOf(const Scripts::Runtime::Screens::HeroCardPrefab* view)
    {
        const auto* hero =
            view != nullptr ? dynamic_cast<const Scripts::Cards::CardsPlayerHero*>(view->Hero()) : nullptr;
        return hero != nullptr ? hero->CardId() : 0;
    }
} // namespace

// Before a fight the hero's card opens the owned heroes, the higher level first and the current
// one marked; a tap on the other hero makes it the one that leads, the mark moves to it and the
// popup's card shows it. The picture is prefight-heroes.png.
TEST_F(ReturningPlayer, BeforeAFightTheHerosCardOpensTheOwnedHeroesAndATapChangesTheLeader)
{
    using Scripts::Screens::Popups::PreFightPopup;
    SeedArmyShortOfCreatures();
    // A second hero, of a higher level, who leads nobody yet.
    Engine::Storage::Prefs::SetString("Player_Hero_Cards",
                                      R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":1,"Level":1,)"
                                      R"("Units":[{"CardId":101,"Index":0},{"CardId":102,"Index":1}]},)"
                                      R"({"Id":302,"Count":1,"Rank":1,"Level":2,"Units":[]}]})");
    Engine::Storage::Prefs::Save();
    InjectedPointer pointer{runtime, {}};
    PreFightPopup* popup = PreFightFromTheHubsFight(game, holder, pointer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CardIdOf(popup->HeroHeader.Get()), 301);

    auto* selector = popup->HeroSelector.Get();
    ASSERT_FALSE(selector->Owner()->ActiveInHierarchy());
    pointer.Click(CentreOf(popup->HeroHeader->Owner()));
    runtime.RunFrames(10);
    ASSERT_TRUE(selector->Owner()->ActiveInHierarchy()) << "the hero's card opens the selector";
    const auto views = selector->ShownViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(CardIdOf(views[0]), 302) << "the higher level first";
    EXPECT_EQ(CardIdOf(views[1]), 301);
    EXPECT_FALSE(views[0]->Selected());
    EXPECT_TRUE(views[1]->Selected()) << "the current hero is marked";
    const auto faults = Engine::Testing::CheckLayout(*selector->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
    Picture(game, "prefight-heroes.png");

    pointer.Click(CentreOf(views[0]->Owner()));
    runtime.RunFrames(10);
    auto* heroes = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                       ->ServiceLocator()
                       .Get<Scripts::Runtime::Player::IPlayerHeroes>();
    ASSERT_NE(heroes->PlayerHero(), nullptr);
    EXPECT_EQ(heroes->PlayerHero()->CardId(), 302) << "the tapped hero leads";
    EXPECT_EQ(CardIdOf(popup->HeroHeader.Get()), 302);
    EXPECT_TRUE(views[0]->Selected()) << "the mark moves to the new leader";
    EXPECT_FALSE(views[1]->Selected());
    EXPECT_TRUE(selector->Owner()->ActiveInHierarchy()) << "the selector stays open after a pick";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
