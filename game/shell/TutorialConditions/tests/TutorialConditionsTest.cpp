/*
 * Checks the tutorial conditions against in-memory services. The fixture registers those services
 * in a fake context and makes it the running one, so conditions reach them by their ordinary
 * lookup. Tests then change plain fields such as progress.State, heroes.Selected or holder.Stack
 * and ask the same condition object again, which also shows that it reads live state. Small local
 * doubles cover what the tests need to steer directly: unit types, filled chest slots and the
 * order of screens.
 */
#include "game/TutorialConditions/TutorialConditions.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/IScreen.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Testing/InertScreenView.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/CardScreens/CardDetailPanel.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/HeroArmyUnitInfoPanel.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Map/Data/MapData.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/Rewards/ZelvanCurrency.h"
#include "game/ScreensTesting/ChestSlotsServiceStub.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/MapDefinition.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitStats.h"
#include "game/Units/UnitType.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::Tutorials::Conditions;
    using Scripts::Runtime::Units::CardUnitStack;

    // A kind of creature that is only its id and its unit type.
    class KindTemplate final : public External_Assets::HexCombat::Scripts::Core::IUnitTemplate
    {
    public:
        KindTemplate(int id, std::shared_ptr<Scripts::Runtime::Units::UnitType> type)
            : m_Id(id), m_Type(std::move(type))
        {
        }

        // The fixture's Stack hands out a fresh id for each template, so no two stacks it builds
        // in a test share one.
        int Id() const override { return m_Id; }
        std::string Name() const override { return "Unit"; }
        std::string Label() const override { return "Unit"; }
        int UnitSize() const override { return 1; }
        int Rarity() const override { return 1; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const Scripts::Runtime::Units::UnitSkin* UnitSkin() const override { return nullptr; }
        // Hands out a raw pointer that stays valid as long as this template does, because m_Type
        // shares ownership of the type. Ranged is read through it.
        const Scripts::Runtime::Units::UnitType* UnitType() const override { return m_Type.get(); }
        const Scripts::Runtime::Heroes::Fraction* UnitFraction() const override { return nullptr; }
        float UnitHeight() const override { return 1; }
        const Scripts::Runtime::Units::UnitStats& CurrentStats() const override { return m_Stats; }
        std::string UnitPrefab() const override { return {}; }
        int Level() const override { return 1; }
        // Identity, not value: two templates with the same id and type are still unequal.
        bool Equals(const IUnitTemplate* other) const override { return other == this; }

    private:
        int m_Id;
        std::shared_ptr<Scripts::Runtime::Units::UnitType> m_Type;
        Scripts::Runtime::Units::UnitStats m_Stats;
    };

    // Replaces one answer of the stub, so a test names the filled slots by index and every other
    // slot reads as empty.
    class FilledSlots final : public Scripts::Testing::ChestSlotsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(FilledSlots, ChestSlotsServiceStub);
        std::set<int32_t> Filled;
        bool IsSlotFilled(int32_t index) const override { return Filled.contains(index); }
    };

    // Any other popup.
    class OtherPopup final : public Korvel::Framework::Testing::InertScreenView
    {
    };

    // A stack of screens the test lays, bottom first.
    class StackHolder final : public Korvel::Framework::Screens::IScreenHolder
    {
    public:
        // Plain pointers without ownership: a screen put here has to stay alive for as long as
        // conditions are asked. The back of the vector is the top screen.
        std::vector<Korvel::Framework::Screens::IScreenView*> Stack;

        Engine::UI::LayoutRect* GetTransform() const override { return nullptr; }
        Korvel::Framework::Screens::IScreenView* GetOnStack(const Engine::TypeInfo& type,
                                                            bool onlyTopPosition) const override
        {
            // Only the card popup is looked for here.
            const bool cardPopup = &type == &Engine::TypeInfo::Of<Scripts::Runtime::Screens::CardInfoPopup>();
            // Walks from the back, so the topmost match wins when several card popups are stacked.
            for (auto it = Stack.rbegin(); it != Stack.rend(); ++it)
            {
                if (cardPopup && dynamic_cast<Scripts::Runtime::Screens::CardInfoPopup*>(*it) != nullptr)
                    return *it;
                // Reached only when the screen just looked at did not match. With onlyTopPosition
                // the walk ends after that one screen, so for a stack of card popup and other
                // popup the answer is null.
                if (onlyTopPosition)
                    return nullptr;
            }
            return nullptr;
        }
        bool TryGetTopOnStack(Korvel::Framework::Screens::IScreenView*& screen) const override
        {
            // The out parameter is written in both cases, with null for an empty stack, so a
            // caller never keeps an old value.
            screen = Stack.empty() ? nullptr : Stack.back();
            return screen != nullptr;
        }
        // From here on the overrides do nothing or give fixed answers: the conditions only look
        // screens up and never open, close or queue one.
        std::shared_ptr<Korvel::Framework::Screens::ICloseScreenOperation> Close(const Engine::TypeInfo&) override
        {
            return nullptr;
        }
        std::shared_ptr<Korvel::Framework::Screens::ICloseScreenOperation> CloseUntil(const Engine::TypeInfo&,
                                                                                      bool) override
        {
            return nullptr;
        }
        void SetBackAction(bool) override {}
        bool BackActionEnabled() const override { return true; }
        void RegisterTransparency(Korvel::Framework::Screens::Core::IScreenTransparency*) override {}
        void UnregisterTransparency(Korvel::Framework::Screens::Core::IScreenTransparency*) override {}

    protected:
        std::shared_ptr<Korvel::Framework::Screens::Core::IScreenItem> FindItem(const Engine::TypeInfo&) const override
        {
            return nullptr;
        }
        void AddItem(
            std::shared_ptr<Korvel::Framework::Screens::Core::IScreenItem>,
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Screens::Core::IScreenItem>) override
        {
        }
        void QueueShow(std::shared_ptr<Korvel::Framework::Screens::Core::IScreenItem>) override {}
    };

    // Each test gets a new fixture, and with it empty services and an empty screen stack, so no
    // state carries over from one test to the next.
    class TutorialConditionsTest : public ::testing::Test
    {
    protected:
        TutorialConditionsTest()
        {
            // Services are registered by address. They are members of the fixture, so they live as
            // long as the context that refers to them.
            auto& services = context.DependencyManager();
            services.Register(&progress);
            services.Register(&army);
            services.Register(&heroes);
            services.Register(&details);
            services.Register(&maps);
            services.Register(&slots);
            services.Register(&screens);
            // The popup condition first asks the locator for a holder and then searches that
            // holder, so both have to be connected.
            screens.Holder = &holder;
            Scripts::Runtime::Boothstrap::RunningGameContext::Set(&context);
        }

        // The running context is global state. This body runs before the members are destroyed, so
        // the global pointer is cleared while the context still exists, and a context that a test
        // has set in its place is dropped as well.
        ~TutorialConditionsTest() override { Scripts::Runtime::Boothstrap::RunningGameContext::Set(nullptr); }

        template <typename T> static std::shared_ptr<T> Condition() { return Engine::DataAsset::Create<T>(); }

        // Builds a complete stack with its own unit type, so setting ranged on one stack cannot
        // affect another. The template has to be there, since a stack without one never counts as
        // ranged.
        std::shared_ptr<CardUnitStack> Stack(int count, int maxCount, bool ranged = false)
        {
            auto type = std::make_shared<Scripts::Runtime::Units::UnitType>();
            type->Ranged = ranged;
            auto stack = std::make_shared<CardUnitStack>();
            stack->SetUnitTemplate(std::make_shared<KindTemplate>(++m_NextId, type));
            stack->SetCount(count);
            stack->SetMaxCount(maxCount);
            return stack;
        }

        // Adds to Owned, the list for questions about all heroes, and leaves Selected alone. Tests
        // about the led army set Selected themselves.
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> Hero(int level, int points)
        {
            auto hero = std::make_shared<Scripts::Cards::CardsPlayerHero>(nullptr);
            hero->SetLevel(level);
            hero->SetStatsToDistribute(points);
            heroes.Owned.push_back(hero);
            return hero;
        }

        // A card info popup showing an army entry whose card upgrades through `upgrade`; none
        // shows no entry.
        Scripts::Runtime::Screens::CardInfoPopup* CardPopup(
            std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> upgrade)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("CardInfoPopup");
            auto* popup = object->AddComponent<Scripts::Runtime::Screens::CardInfoPopup>();
            // Both panels hang under the popup's own object.
            auto* detail = Engine::SceneObject::Create("Detail", object)
                               ->AddComponent<Scripts::Runtime::CardScreens::CardDetailPanel>();
            auto* unitPanel = Engine::SceneObject::Create("Unit", object)
                                  ->AddComponent<Scripts::Runtime::CardScreens::HeroArmyUnitInfoPanel>();
            // The condition follows popup, CardDetailPanel and UnitDetails before it checks for an
            // entry, so both links are set even when no card is shown.
            detail->UnitDetails = unitPanel;
            popup->CardDetailPanel = detail;
            // Without an upgrade SetCard is never called, which leaves the panel's optional entry
            // empty. That reaches the condition's exit for a missing entry, not the one for a
            // missing upgrade.
            if (upgrade != nullptr)
            {
                auto card = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitCard>();
                card->Setup(nullptr, std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>(),
                            std::move(upgrade));
                unitPanel->SetCard(Scripts::Runtime::Player::ArmyStackCard{1, card, Stack(1, 1)}, nullptr);
            }
            return popup;
        }

        // Gives an upgrade with exactly one cost, so the currency passed in alone decides the
        // answer. The pointer is to the base type, but the object keeps its real type, which is
        // what the condition's dynamic_cast tests.
        static std::shared_ptr<Scripts::Cards::ZelvanCardUpgrade> Costing(
            std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency)
        {
            auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
            Korvel::Framework::Currencies::CurrencyChange cost;
            cost.Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(std::move(currency));
            // Any amount would do, since the condition reads only the currency.
            cost.Value = 5;
            upgrade->Resources.push_back(cost);
            return upgrade;
        }

        // Declared first on purpose of order: members are built from top to bottom and destroyed
        // in reverse, so the runtime is up before the other members and outlives them.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::InMemoryArmy army;
        // Takes the address of army, which is therefore declared above it.
        Scripts::Testing::InMemoryHeroes heroes{&army};
        Scripts::Testing::PlayerDetailsStub details;
        Scripts::Testing::FakeMapDataManager maps;
        FilledSlots slots;
        Scripts::Testing::ScreenHolderLocatorStub screens;
        StackHolder holder;

    private:
        int m_NextId = 0;
    };

    // The wins vary independently of the battles fought. Three fought with none won is met, while
    // four fought with three won is not, so only the fought count can be deciding.
    TEST_F(TutorialConditionsTest, BattlesFoughtMustMatchExactlyWonOrLost)
    {
        auto condition = Condition<BattlesWonCondition>();
        condition->NumberOfBattlesWon = 3;
        struct Case
        {
            int fought;
            int won;
            bool met;
        };
        for (const Case c : {Case{2, 2, false}, Case{3, 0, true}, Case{3, 3, true}, Case{4, 3, false}})
        {
            progress.State.BattlesFought = c.fought;
            progress.State.BattlesWon = c.won;
            EXPECT_EQ(condition->IsConditionMet(), c.met) << c.fought << " fought, " << c.won << " won";
        }
    }

    // The cases sit on both sides of the limit, at two and three missing, each once in a single
    // stack and once spread out. That tells a sum over stacks from a check of each stack: 1 + 1 +
    // 1 is met although no stack lacks more than one.
    TEST_F(TutorialConditionsTest, InjuredMeansMoreThanTwoCreaturesMissingOverTheHerosStacks)
    {
        struct Case
        {
            const char* what;
            std::vector<std::pair<int, int>> stacks; // count, full strength
            bool met;
        };
        const Case cases[] = {
            {"two missing from one stack", {{8, 10}}, false},
            {"two missing over two stacks", {{9, 10}, {4, 5}}, false},
            {"three missing from one stack", {{7, 10}}, true},
            {"three missing over three stacks", {{9, 10}, {4, 5}, {2, 3}}, true},
        };
        auto condition = Condition<HaveInjuredUnit>();
        for (const Case& c : cases)
        {
            // A new hero for each case, so stacks of earlier cases do not add to the sum.
            auto hero = std::make_shared<Scripts::Cards::CardsPlayerHero>(nullptr);
            for (auto [count, full] : c.stacks)
                hero->Units->Army().push_back(Stack(count, full));
            heroes.Selected = hero;
            EXPECT_EQ(condition->IsConditionMet(), c.met) << c.what;
        }
    }

    // Heroes pile up over the three steps. Levels 1 and 2 with 3 points on the second hero are
    // met; adding a level 3 hero without points turns the answer to false, although the second
    // hero still has points to spend.
    TEST_F(TutorialConditionsTest, LevelUpNeedsPointsAndEveryHeroBelowLevelThree)
    {
        auto condition = Condition<HaveHeroForLevelUp>();
        Hero(1, 0);
        EXPECT_FALSE(condition->IsConditionMet()) << "no hero has points";
        Hero(2, 3);
        EXPECT_TRUE(condition->IsConditionMet());
        Hero(3, 0);
        EXPECT_FALSE(condition->IsConditionMet()) << "a hero reached level 3";
    }

    // Three independent conditions, each asked just off its value and then on it: score 119 and
    // 120 against 120, rank 1 and 2 against 2, slot 1 and slot 0. Only the first slot, index 0,
    // counts.
    TEST_F(TutorialConditionsTest, ProgressAndSlotQuestions)
    {
        auto score = Condition<HaveScoreCondition>();
        score->m_Score = 120;
        auto arena = Condition<IsInArenaCondition>();
        arena->Arena = 2;
        auto chest = Condition<HaveChestCondition>();

        details.PlayerScore = 119;
        EXPECT_FALSE(score->IsConditionMet());
        details.PlayerScore = 120;
        EXPECT_TRUE(score->IsConditionMet()) << "a score equal to the threshold";

        progress.State.ArenaProgres.ArenaRank = 1;
        EXPECT_FALSE(arena->IsConditionMet());
        progress.State.ArenaProgres.ArenaRank = 2;
        EXPECT_TRUE(arena->IsConditionMet());

        // Assigning replaces the whole set, so slot 1 is empty again when slot 0 is filled below.
        slots.Filled = {1};
        EXPECT_FALSE(chest->IsConditionMet()) << "a chest only in the second slot";
        slots.Filled = {0};
        EXPECT_TRUE(chest->IsConditionMet());
    }

    TEST_F(TutorialConditionsTest, AChestNeedsTheSlotsService)
    {
        // Nothing is registered in this context, so the lookup finds no slots service and the
        // condition answers false. The fixture's own context still has the stub, which is why
        // another one has to be running here.
        Scripts::Testing::FakeGameContext bare;
        Scripts::Runtime::Boothstrap::RunningGameContext::Set(&bare);
        EXPECT_FALSE(Condition<HaveChestCondition>()->IsConditionMet());
    }

    TEST_F(TutorialConditionsTest, AMapIsNotVisitedUntilItsDataIsSavedOnce)
    {
        auto condition = Condition<MapNotVisited>();
        condition->m_Map = std::make_shared<Scripts::Runtime::Map::MapDefinition>();
        condition->m_Map->Id = 7;
        // Saving map 6 first shows that the lookup goes by id: data for another map does not make
        // map 7 visited.
        Scripts::Runtime::Map::Data::MapData other;
        other.MapId = 6;
        maps.SaveData(other);
        EXPECT_TRUE(condition->IsConditionMet());
        // A record with nothing but its id filled in is enough, as the condition asks only whether
        // data exists.
        Scripts::Runtime::Map::Data::MapData visited;
        visited.MapId = 7;
        maps.SaveData(visited);
        EXPECT_FALSE(condition->IsConditionMet());
    }

    // The player's army and the hero's army are filled separately, to show which of them each
    // condition reads.
    TEST_F(TutorialConditionsTest, RangedUnitsAreLookedForInTheWholeArmyOrInTheHerosArmy)
    {
        auto anywhere = Condition<HaveARangedUnit>();
        auto led = Condition<HaveRangedUnitInArmyCondition>();
        auto anyLed = Condition<HaveAUnitInArmyCondition>();
        auto hero = std::make_shared<Scripts::Cards::CardsPlayerHero>(nullptr);
        // The selected hero starts with no stacks, so the condition on led units is first false
        // because of an empty list, not a missing hero.
        heroes.Selected = hero;
        EXPECT_FALSE(anyLed->IsConditionMet());

        // The hero gets a unit that is not ranged and the ranged one goes only to the player's
        // army. The three conditions therefore have to disagree: the ranged unit is found in one
        // army, not in the other, while the hero does lead a unit.
        hero->Units->Army().push_back(Stack(5, 5));
        army.Stacks.Army().push_back(Stack(5, 5, true));
        EXPECT_TRUE(anywhere->IsConditionMet());
        EXPECT_FALSE(led->IsConditionMet()) << "the ranged stack is not the hero's";
        EXPECT_TRUE(anyLed->IsConditionMet());

        // The ranged stack is second in the hero's list, so the scan has to go past the first one
        // to find it.
        hero->Units->Army().push_back(Stack(5, 5, true));
        EXPECT_TRUE(led->IsConditionMet());
    }

    // Each step changes the stack or the card shown and spoils one requirement at a time: a popup
    // at all, on top, with an entry, costing the right currency.
    TEST_F(TutorialConditionsTest, ThePickedCardMustCostOneOfTheGamesOwnCurrenciesOnTheTopPopup)
    {
        auto condition = Condition<HaveAdditionalCurrencyUpgradableCardPicked>();
        EXPECT_FALSE(condition->IsConditionMet()) << "no popup";

        // The first is the game's currency type and the second its plain base type. Both fit into
        // a cost, but only the first passes the condition's cast.
        auto gems = Engine::DataAsset::Create<Scripts::Runtime::Currencies::ZelvanCurrency>();
        auto plain = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        auto* costly = CardPopup(Costing(gems));
        holder.Stack = {costly};
        EXPECT_TRUE(condition->IsConditionMet());

        OtherPopup other;
        // The last element is the top, so this covers the card popup without closing it.
        holder.Stack = {costly, &other};
        EXPECT_FALSE(condition->IsConditionMet()) << "under another popup";

        holder.Stack = {CardPopup(nullptr)};
        EXPECT_FALSE(condition->IsConditionMet()) << "the popup shows no army entry";

        // The first popup is met again once it is back on top, so the false answers in between
        // came from the stack and not from a lasting change to the popup or the condition.
        holder.Stack = {costly};
        EXPECT_TRUE(condition->IsConditionMet());

        // Here the popup, the entry and the upgrade record are all in order, so the currency type
        // alone makes the answer false.
        holder.Stack = {CardPopup(Costing(plain))};
        EXPECT_FALSE(condition->IsConditionMet()) << "only a plain currency";
    }
} // namespace
