#include "AppTestSupport.h"

#include "engine/testing/LayoutCheck.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/HeroCards/CardsPlayerHero.h"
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

    // The captions of the rows a panel of the battle's rules shows.
    std::vector<std::string> Rows(const Scripts::UI::CombatModificators::CombatModifiersPanel& panel)
    {
        std::vector<std::string> rows;
        for (const auto& view : panel.Instances())
            if (view && view->Owner()->ActiveInHierarchy() && view->Description)
                rows.push_back(view->Description->GetText());
        return rows;
    }
} // namespace

// A player of the third arena, the Highland Arena, whose banner strengthens the units of a
// Kingdom hero: before a fight from the hub, Ayla of the Kingdom shows the banner on the hero
// panel beside her card (highland-banner.png); a tap on her card and then on Borin of the
// Wildwood puts him in the lead, and the panel shows no banner.
TEST_F(ReturningPlayer, InTheHighlandArenaAKingdomHeroBringsTheBannerAndAWildwoodHeroDoesNot)
{
    using Scripts::Screens::Popups::PreFightPopup;
    SeedReturningPlayer(3);
    SeedArmyShortOfCreatures();
    Engine::Storage::Prefs::SetString("Player_Hero_Cards",
                                      R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":1,"Level":1,)"
                                      R"("Units":[{"CardId":101,"Index":0},{"CardId":102,"Index":1}]},)"
                                      R"({"Id":302,"Count":1,"Rank":1,"Level":1,"Units":[]}]})");
    Engine::Storage::Prefs::Save();
    InjectedPointer pointer{runtime, {}};
    PreFightPopup* popup = PreFightFromTheHubsFight(game, holder, pointer);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(CardIdOf(popup->HeroHeader.Get()), 301);
    auto* panel = popup->HeroCombatModifiersPanel.Get();
    ASSERT_NE(panel, nullptr);
    const auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 1u) << "Ayla is of the Kingdom";
    EXPECT_NE(rows[0].find("Defense +2"), std::string::npos) << rows[0];
    const auto faults = Engine::Testing::CheckLayout(*popup->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
    Picture(game, "highland-banner.png");

    pointer.Click(CentreOf(popup->HeroHeader->Owner()));
    runtime.RunFrames(10);
    auto* selector = popup->HeroSelector.Get();
    ASSERT_TRUE(selector->Owner()->ActiveInHierarchy()) << "the hero's card opens the selector";
    Scripts::Runtime::Screens::HeroCardPrefab* borin = nullptr;
    for (auto* view : selector->ShownViews())
        if (CardIdOf(view) == 302)
            borin = view;
    ASSERT_NE(borin, nullptr);
    pointer.Click(CentreOf(borin->Owner()));
    runtime.RunFrames(10);
    EXPECT_EQ(CardIdOf(popup->HeroHeader.Get()), 302);
    EXPECT_TRUE(Rows(*panel).empty()) << "Borin is of the Wildwood";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
