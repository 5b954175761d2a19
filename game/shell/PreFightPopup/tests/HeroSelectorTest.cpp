/*
 * Tests the list of hero cards the player picks from: its order, which heroes are barred, the
 * modifiers shown on cards, and how card views are reused. SetUp builds a card template and a
 * selector on a context that holds in-memory heroes. A test adds heroes with Own, calls
 * ShowSelector with faction rules or null, and finds cards by hero id to read or click them. The
 * heroes and the rules can change between showings, and a new ShowSelector call applies the
 * change.
 */
#include "game/PreFightPopup/HeroSelector.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroConstrain.h"
#include "game/CombatModificators/CombatModificatorView.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/Heroes/Fraction.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/Units/UnitTemplateConstrains.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Players = External_Assets::HexCombat::Scripts::Core::Players;
    using Scripts::Cards::CardsPlayerHero;
    using Scripts::Runtime::Screens::HeroCardPrefab;
    using Scripts::Screens::PreFightPopup::HeroSelector;
    using Scripts::UI::CombatModificators::CombatModificatorView;
    using Scripts::UI::CombatModificators::CombatModifiersPanel;
    using DynamicMaterial = Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial;

    // Opens the rarity, which the base class does not let a test set directly.
    class TestHero final : public Players::Hero
    {
    public:
        void SetRarity(std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> rarity)
        {
            m_Rarity = std::move(rarity);
        }
    };

    // A unit buff that shows nothing of its own.
    class Buff final : public Core::IUnitCombatEffect
    {
    public:
        std::string Name() const override { return "Buff"; }
        bool Bonus() const override { return true; }
        void FillViewContext(Scripts::Runtime::Presentation::CombatModificatorViewContext&) override {}
        // The tests only count how many buffs a card shows, so this one refuses to apply and
        // finishes at once if it is asked to.
        bool ShouldApply(Core::BattleContext&, Core::IUnit*) override { return false; }
        Engine::Task<void> ApplyAsync(Core::BattleContext&, Core::IUnit*, Engine::CancellationToken) override
        {
            return Engine::Task<void>::CompletedTask();
        }
    };

    // A modifier view template with what its set-up writes to.
    CombatModificatorView* ModifierViewTemplate()
    {
        auto* object = Engine::SceneObject::CreateTemplate("Modifier");
        auto* view = object->AddComponent<CombatModificatorView>();
        view->GraphicVisuals = Engine::SceneObject::Create("Icons", object);
        view->TextReplacementGraphicVisuals = Engine::SceneObject::Create("TextIcons", object);
        view->Overlays = Engine::SceneObject::Create("Overlays", object);
        view->Description = Engine::SceneObject::Create("Description", object)->AddComponent<Engine::UI::Text>();
        // The icon is a template of its own, not a child of the view like the objects above.
        view->ModificationIcon = Engine::SceneObject::CreateTemplate("Icon")->AddComponent<Engine::UI::Image>();
        return view;
    }

    class HeroSelectorTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        Scripts::Testing::InMemoryHeroes heroes;
        // One object per faction id, so heroes and rules that name the same id share the same
        // faction object.
        std::map<int, std::shared_ptr<Scripts::Runtime::Heroes::Fraction>> factions;
        HeroSelector* selector = nullptr;

        void SetUp() override
        {
            // The heroes are registered before the selector is initialised with this context.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&heroes}});

            auto* card = Engine::SceneObject::CreateTemplate("HeroCard")->AddComponent<HeroCardPrefab>();
            card->Header.Icon = Engine::SceneObject::Create("Icon", card->Owner())->AddComponent<DynamicMaterial>();
            card->SelectedMark = Engine::SceneObject::Create("Selected", card->Owner());
            // Each card needs this panel below it: ModifiersOn looks it up on the card and uses it
            // without a null check.
            auto* modifiers =
                Engine::SceneObject::Create("Modifiers", card->Owner())->AddComponent<CombatModifiersPanel>();
            modifiers->Prefab = ModifierViewTemplate();
            modifiers->PanelContent = modifiers->Owner();

            Engine::SceneObject* root = Engine::SceneObject::Create("Selector");
            selector = root->AddComponent<HeroSelector>();
            selector->Prefab = card;
            selector->PanelContent = Engine::SceneObject::Create("Content", root);
            // The selector is initialised while no hero is owned yet. Tests add heroes afterwards,
            // and ShowSelector picks them up.
            selector->Initialize(context);
        }

        std::shared_ptr<Scripts::Runtime::Heroes::Fraction> Faction(int id)
        {
            // The lookup adds an empty entry for a new id, and the reference lets the code below
            // fill it in place.
            auto& faction = factions[id];
            if (faction == nullptr)
            {
                faction = std::make_shared<Scripts::Runtime::Heroes::Fraction>();
                faction->SetId(id);
            }
            return faction;
        }

        // An owned hero, listed in owned order.
        std::shared_ptr<CardsPlayerHero> Own(int id, int level, int rank, int rarity, int faction = 1)
        {
            // The order of calls matters: a hero goes to the end of the owned list, which decides
            // between heroes that are otherwise equal.
            auto definition = std::make_shared<TestHero>();
            definition->SetId(id);
            auto rarityAsset = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
            rarityAsset->Value = rarity;
            definition->SetRarity(rarityAsset);
            definition->Fraction = Faction(faction);
            // Create takes the rank before the level, the other way round from this helper. Both
            // are integers, so a swap would compile and quietly change the sorting.
            auto hero = CardsPlayerHero::Create(definition, rank, level);
            heroes.Owned.push_back(hero);
            return hero;
        }

        // The result shares ownership with the owned hero but points at its definition. A rule
        // built from it therefore holds the very address that the owned hero returns from Hero().
        static std::shared_ptr<Players::Hero> Definition(const std::shared_ptr<CardsPlayerHero>& owned)
        {
            // The owned hero's definition as the settings share it.
            return std::shared_ptr<Players::Hero>(owned, owned->Hero());
        }

        std::vector<int> ShownIds() const
        {
            std::vector<int> ids;
            for (HeroCardPrefab* view : selector->ShownViews())
                ids.push_back(view->Id());
            return ids;
        }

        static size_t ModifiersOn(HeroCardPrefab* view)
        {
            return view->Owner()->GetComponentInChildren<CombatModifiersPanel>(true)->Instances().size();
        }

        // Returns null when no shown card has the id. Callers use the result directly, so they
        // must ask only for heroes on show.
        HeroCardPrefab* ViewOf(int id) const
        {
            for (HeroCardPrefab* view : selector->ShownViews())
                if (view->Id() == id)
                    return view;
            return nullptr;
        }
    };

    TEST_F(HeroSelectorTest, HeroesAreOrderedByLevelThenRankThenRarityAndEqualsKeepOwnedOrder)
    {
        Own(1, 3, 1, 1);
        Own(2, 5, 1, 1);
        Own(3, 3, 2, 1);
        Own(4, 3, 2, 4);
        Own(5, 3, 1, 1);
        selector->ShowSelector(nullptr);
        // Hero 2 leads with level 5. The rest have level 3: heroes 3 and 4 come next with rank 2,
        // and 4 goes first with rarity 4 against 1. Heroes 1 and 5 are equal in all three, so 1
        // stays ahead as the one owned first.
        EXPECT_EQ(ShownIds(), (std::vector<int>{2, 4, 3, 1, 5}));
        EXPECT_TRUE(selector->Owner()->ActiveSelf());
    }

    TEST_F(HeroSelectorTest, WithoutFactionRulesEveryHeroIsAdmittedAndIconsAreLeftAlone)
    {
        Own(1, 1, 1, 1);
        Own(2, 2, 1, 1, 7);
        heroes.Selected = heroes.Owned[0];
        selector->ShowSelector(nullptr);
        for (int id : {1, 2})
        {
            SCOPED_TRACE(id);
            EXPECT_FALSE(selector->IsHeroRestricted(ViewOf(id)->Hero()->Hero()));
            EXPECT_EQ(ModifiersOn(ViewOf(id)), 0u);
        }
        // 0.5 is neither the 0 of an admitted hero nor the -1 of a barred one, so any write by the
        // next showing would be noticed.
        ViewOf(1)->Header.Icon->SetSaturation(0.5f);
        selector->ShowSelector(nullptr);
        EXPECT_FLOAT_EQ(ViewOf(1)->Header.Icon->Saturation, 0.5f) << "the icon stays as it was";
        EXPECT_TRUE(ViewOf(1)->Selected());
        EXPECT_FALSE(ViewOf(2)->Selected());

        int picked = 0;
        selector->OnCardClick.Add([&](HeroCardPrefab*, HeroSelector::IPlayerHero*) { ++picked; });
        // With no rules, a card that is not the selected hero's can be picked as well.
        ViewOf(2)->Click();
        EXPECT_EQ(picked, 1);
    }

    TEST_F(HeroSelectorTest, AnAllowedListGreysSortsLastAndIgnoresTheOthers)
    {
        auto barredHigh = Own(1, 9, 3, 3);
        auto allowed = Own(2, 1, 1, 1);
        Own(3, 5, 1, 1);
        auto rules = std::make_shared<HeroSelector::HeroFactionModifiers>();
        rules->HeroConstrain = std::make_shared<Players::HeroConstrain>();
        // A list of allowed heroes bars all who are not on it, so heroes 1 and 3 are barred
        // without being named.
        rules->HeroConstrain->AllowedHeroes = {Definition(allowed)};
        selector->ShowSelector(rules);

        // Being admitted counts before level: hero 2 leads with level 1, ahead of the barred
        // heroes with levels 9 and 5. Among the barred the usual order holds, so 1 comes before 3.
        EXPECT_EQ(ShownIds(), (std::vector<int>{2, 1, 3}));
        EXPECT_FLOAT_EQ(ViewOf(2)->Header.Icon->Saturation, 0.0f);
        EXPECT_EQ(ModifiersOn(ViewOf(2)), 0u);
        for (int id : {1, 3})
        {
            SCOPED_TRACE(id);
            EXPECT_FLOAT_EQ(ViewOf(id)->Header.Icon->Saturation, -1.0f);
            EXPECT_EQ(ModifiersOn(ViewOf(id)), 1u) << "the restriction is shown";
        }

        std::vector<int> picked;
        selector->OnCardClick.Add([&](HeroCardPrefab* view, HeroSelector::IPlayerHero*)
                                  { picked.push_back(view->Id()); });
        // The barred cards are clicked first; if their clicks were reported, their ids would stand
        // ahead of the 2.
        ViewOf(1)->Click();
        ViewOf(3)->Click();
        ViewOf(2)->Click();
        EXPECT_EQ(picked, std::vector<int>{2});
    }

    TEST_F(HeroSelectorTest, BarredHeroesAndFactionsAndTheBonusOfAListedFaction)
    {
        // All three heroes have the same level, rank and rarity, so only the rules and the owned
        // order can move them.
        Own(1, 1, 1, 1, 1);
        Own(2, 1, 1, 1, 2);
        auto barred = Own(3, 1, 1, 1, 1);
        auto rules = std::make_shared<HeroSelector::HeroFactionModifiers>();
        rules->HeroConstrain = std::make_shared<Players::HeroConstrain>();
        rules->HeroConstrain->RestrictedHeroes = {Definition(barred)};
        // Only hero 2 belongs to faction 2, so it alone gets the two buffs below.
        rules->BonusFractions = std::vector<Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>>{Faction(2)};
        rules->FactionBuffs =
            std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{std::make_shared<Buff>(), std::make_shared<Buff>()};
        selector->ShowSelector(rules);

        EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(selector->IsHeroRestricted(barred->Hero()));
        EXPECT_EQ(ModifiersOn(ViewOf(1)), 0u);
        EXPECT_EQ(ModifiersOn(ViewOf(2)), 2u) << "the faction's buffs";
        EXPECT_EQ(ModifiersOn(ViewOf(3)), 1u) << "the restriction";
        EXPECT_EQ(selector->GetFirstHeroRestriction(), rules->HeroConstrain);

        // A restricted faction bars its heroes; the first faction constraint is the one shown.
        auto byFaction = std::make_shared<Scripts::Runtime::Units::FractionUnitTemplateConstrain>();
        byFaction->Fractions = {Faction(2)};
        rules->FactionConstraints =
            std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain>>{byFaction};
        // With the hero rule gone hero 3 is admitted again, and the faction rule becomes the first
        // restriction to report. The rules object is changed in place, so it has to be shown
        // again.
        rules->HeroConstrain = nullptr;
        selector->ShowSelector(rules);
        // Hero 2 now drops behind hero 3, which it stood ahead of in the showing before.
        EXPECT_EQ(ShownIds(), (std::vector<int>{1, 3, 2}));
        EXPECT_TRUE(selector->IsHeroRestricted(ViewOf(2)->Hero()->Hero()));
        EXPECT_FALSE(selector->IsHeroRestricted(barred->Hero()));
        EXPECT_EQ(selector->GetFirstHeroRestriction(), byFaction);
        // Two buffs and one restriction: a barred hero keeps the bonus of its faction, and the
        // views add up.
        EXPECT_EQ(ModifiersOn(ViewOf(2)), 3u) << "its faction's buffs and the restriction";
    }

    TEST_F(HeroSelectorTest, PickingMovesTheMarkThroughTheListenerAndTheCurrentHeroRaisesTheEventToo)
    {
        auto first = Own(1, 2, 1, 1);
        auto second = Own(2, 1, 1, 1);
        heroes.Selected = first;
        selector->ShowSelector(nullptr);

        std::vector<int> picked;
        selector->OnCardClick.Add(
            [&](HeroCardPrefab* view, HeroSelector::IPlayerHero*)
            {
                picked.push_back(view->Id());
                // The listener changes the selected hero, not the selector. The mark is read right
                // after the click, so the selector must look at the selection again once the event
                // has been raised.
                heroes.Selected = view->Id() == 1 ? first : second;
            });
        ViewOf(2)->Click();
        EXPECT_TRUE(ViewOf(2)->Selected());
        EXPECT_FALSE(ViewOf(1)->Selected());
        // Hero 2 is already the selected one here, and the click is still reported.
        ViewOf(2)->Click();
        EXPECT_EQ(picked, (std::vector<int>{2, 2})) << "the current hero picked again is reported";
        EXPECT_TRUE(selector->Owner()->ActiveSelf()) << "the selector stays open";
        selector->Hide();
        EXPECT_FALSE(selector->Owner()->ActiveSelf());
    }

    TEST_F(HeroSelectorTest, ViewsAreReusedByIdWithOneListenerEach)
    {
        Own(1, 1, 1, 1);
        Own(2, 2, 1, 1);
        selector->ShowSelector(nullptr);
        HeroCardPrefab* one = ViewOf(1);
        HeroCardPrefab* two = ViewOf(2);
        // Level 5 moves hero 1 ahead of hero 2, which led before with level 2 against 1. The cards
        // change places, but each hero must keep its own view.
        heroes.Owned[0]->SetLevel(5);
        selector->ShowSelector(nullptr);
        // Shown once more, because a listener added at each showing would pile up and the count
        // below would exceed one.
        selector->ShowSelector(nullptr);
        EXPECT_EQ(ViewOf(1), one);
        EXPECT_EQ(ViewOf(2), two);
        EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2}));
        EXPECT_EQ(one->OnCardClick.Count(), 1u);

        // A parked view handed to another hero keeps its one listener.
        heroes.Owned.erase(heroes.Owned.begin());
        // This showing, with hero 1 no longer owned, is what frees its view. Adding hero 3 before
        // it would not test the reuse of a parked view.
        selector->ShowSelector(nullptr);
        Own(3, 1, 1, 1);
        selector->ShowSelector(nullptr);
        EXPECT_EQ(ViewOf(3), one);
        EXPECT_EQ(one->OnCardClick.Count(), 1u);
        int picked = 0;
        selector->OnCardClick.Add([&](HeroCardPrefab*, HeroSelector::IPlayerHero*) { ++picked; });
        // One click raises one event, although the view has been shown several times and for two
        // different heroes.
        one->Click();
        EXPECT_EQ(picked, 1);

        selector->DeInitialize();
        // De-initialising takes the selector's listener off the views, so a click on a card no
        // longer reaches it.
        EXPECT_EQ(one->OnCardClick.Count(), 0u);
        EXPECT_EQ(two->OnCardClick.Count(), 0u);
    }
} // namespace
