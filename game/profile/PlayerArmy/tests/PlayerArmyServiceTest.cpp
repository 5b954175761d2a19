/*
 * Checks how the army rates its stacks, how many slots it has, and how adding, changing and
 * reloading stacks behaves. The fixture gives three units round power values, so a score can be
 * worked out by hand as the sum of the best stacks that fit the slots. Each service is opened on a
 * new persistence manager over one shared context; a test can therefore open another and see what
 * the first has stored. Slots come from a small rank table and the best arena held in the fake
 * progress, which a test can change while a service is open.
 */
#include "game/PlayerArmy/PlayerArmyService.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/SidesTesting/FakePowerCalculator.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDynamicStats.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Scripts::Runtime::Player;
namespace Core = External_Assets::HexCombat::Scripts::Core;
namespace CardUnits = Scripts::Runtime::Cards::Units;
using Scripts::Runtime::Units::CardUnitStack;

namespace
{
    using FakeProgress = Scripts::Testing::InMemoryBattleProgress;

    // A stack that meets this condition is kept in the score, the opposite sense to Excluding
    // below.
    class NamedCondition final : public Scripts::Runtime::Units::IUnitTemplateCondition
    {
    public:
        explicit NamedCondition(int32_t id) : m_Id(id) {}
        bool IsConditionMet(const Core::IUnitTemplate* unitTemplate) const override
        {
            return unitTemplate->Id() == m_Id;
        }

    private:
        int32_t m_Id;
    };

    // Buffs for the units of one id.
    class BuffsFor final : public Core::UnitBuffCombatModificator
    {
    public:
        // Just the number of entries matters, since the fake calculator adds a fixed worth for
        // each buff. Their contents stay at the defaults.
        BuffsFor(int32_t id, size_t count) : m_Id(id) { Buffs->resize(count); }
        bool IsConditionMet(const Core::IUnitTemplate* unitTemplate, int) override
        {
            return unitTemplate->Id() == m_Id;
        }

    private:
        int32_t m_Id;
    };

    // Here a met condition leaves the stack out of the score, so returning true for an id removes
    // that unit.
    class Excluding final : public Scripts::Runtime::Units::UnitTemplateConstrain
    {
    public:
        explicit Excluding(int32_t id) : m_Id(id) {}
        using Scripts::Runtime::Units::UnitTemplateConstrain::IsConditionMet;
        // An override hides other overloads of the same name in the base class, which is why the
        // using declaration above brings them back.
        bool IsConditionMet(const Core::IUnitTemplate* unitTemplate) const override
        {
            return unitTemplate->Id() == m_Id;
        }
        std::string Name() const override { return "excluding"; }

    private:
        int32_t m_Id;
    };

    // Cards 1, 2 and 3 worth 30, 20 and 10 a creature, 10 copies owned of each.
    class PlayerArmyServiceTest : public ::testing::Test
    {
    protected:
        PlayerArmyServiceTest()
        {
            for (int32_t id : {1, 2, 3})
            {
                auto card = std::make_shared<Scripts::Cards::UnitCard>();
                card->SetId(id);
                card->SetName("Unit" + std::to_string(id));
                card->SetLevelAtributes({Scripts::Runtime::Units::UnitStats{}});
                cards.Templates[id] = std::make_shared<CardUnits::ZelvanUnitTemplate>(
                    std::make_shared<CardUnits::UnitDefinition>(),
                    Scripts::Cards::UnitCardReference(std::shared_ptr<Scripts::Cards::UnitCard>(card)), 1);
                cards.Own(id, 10);
                // Gives 30, 20 and 10 for ids 1, 2 and 3, so full stacks of ten are worth 300, 200
                // and 100. The key is the template's address: a stack must use the very object
                // held in cards.Templates, as Stack does, to be given this power.
                power.PerCreature[cards.Templates[id].get()] = static_cast<float>(40 - 10 * id);
            }
            // Each buff is worth 1000.
            power.PerBuff = 1000.0f;
            // Rank 1 gives 2 slots, rank 2 gives 3 and rank 3 gives 5. The score tests leave the
            // progress untouched and so work with 2 slots.
            for (auto [rank, slots] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 5}})
            {
                Scripts::Runtime::Configuration::RankHeroSlostsCount row;
                row.Rank = rank;
                row.UnitSlots = slots;
                heroes.RankSlotConfiguration.push_back(row);
            }
        }

        // Returns a started service. The calculator may be null; that matters once a score is
        // asked for.
        std::unique_ptr<PlayerArmyService> Open(Scripts::AI::Power::IPowerCalculatorService* withPower)
        {
            persistence.push_back(
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(
                    context.Factory));
            auto army = std::make_unique<PlayerArmyService>();
            army->Initialize(*persistence.back(), withPower, cards, heroes, progress);
            army->OnStart();
            return army;
        }

        // The default maximum of 10 equals the copies owned of each card.
        std::shared_ptr<CardUnitStack> Stack(int32_t id, int32_t count, int32_t max = 10)
        {
            auto stack = std::make_shared<CardUnitStack>();
            stack->SetUnitTemplate(cards.Templates[id]);
            stack->SetCount(count);
            stack->SetMaxCount(max);
            return stack;
        }

        // Reads the army through a second service while the tested one may still be open, so it
        // shows what has already been written and not what is merely in memory. The pairs are unit
        // id and count, in the order of the stacks.
        std::vector<std::pair<int32_t, int32_t>> Saved()
        {
            auto reopened = Open(&power);
            std::vector<std::pair<int32_t, int32_t>> saved;
            for (const auto& stack : reopened->Army())
                saved.emplace_back(stack->UnitTemplate()->Id(), stack->Count());
            return saved;
        }

        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        // Holds the managers for the life of the fixture. The services are locals of the tests and
        // so are destroyed before the managers they refer to.
        std::vector<std::unique_ptr<Korvel::Framework::Persistence::IPersistenceManager>> persistence;
        Scripts::Testing::InMemoryUnitCards cards;
        Scripts::Testing::FakePowerCalculator power;
        FakeProgress progress;
        Scripts::Runtime::Configuration::HeroConfigurations heroes;
    };

    TEST_F(PlayerArmyServiceTest, TheBestStacksAtFullStrengthMakeTheScore)
    {
        auto army = Open(&power);
        // The stacks go in with the weakest first, so taking the first two slots in order of
        // adding would give a different score from taking the best two.
        army->AddStack(Stack(3, 10));
        army->AddStack(Stack(1, 3));
        army->AddStack(Stack(2, 10));
        EXPECT_EQ(army->GetArmySlots(), 2);
        // 300 + 200 = 500. At its real count unit 1 would be worth 90, and the best two would then
        // be 200 + 100.
        EXPECT_EQ(army->GetArmyScore(), 500) << "the wounded stack of 3 scores as a full one";
        // An explicit slot count replaces the army's own 2. With five slots and three stacks the
        // sum is 300 + 200 + 100, and the empty slots add nothing.
        EXPECT_EQ(army->GetArmyScore(5), 600);
        // The score takes the address of the condition, so it has to live until the call returns.
        NamedCondition firstUnit(1);
        EXPECT_EQ(army->GetArmyScore({&firstUnit}), 300);
    }

    TEST_F(PlayerArmyServiceTest, BuffsRateTheStacksTheirConditionsMeetAndConstraintsLeaveStacksOut)
    {
        auto army = Open(&power);
        for (int32_t id : {3, 1, 2})
            army->AddStack(Stack(id, 10));
        const std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain>> withoutFirst{
            std::make_shared<Excluding>(1)};
        // Unit 3 (100) gets two buffs; unit 1 (300) is left out; the best two slots count.
        const std::vector<std::shared_ptr<Core::UnitBuffCombatModificator>> buffs{std::make_shared<BuffsFor>(3, 2),
                                                                                  std::make_shared<BuffsFor>(9, 4)};
        // Unit 3 reaches 100 + 2 x 1000 = 2100 and so moves ahead of unit 2 with 200. The four
        // buffs for id 9 match no stack and must not add to any of them.
        EXPECT_EQ(army->GetArmyScore(&buffs, withoutFirst), 2100 + 200);
        // No condition met: every stack still goes through the buff-aware rating, without buffs.
        const std::vector<std::shared_ptr<Core::UnitBuffCombatModificator>> unmet{std::make_shared<BuffsFor>(9, 4)};
        // The call above was counted as well, so the counter starts again from zero.
        power.BuffAwareRatings = 0;
        EXPECT_EQ(army->GetArmyScore(&unmet, {}), 500);
        // One rating per stack, including the third, which then finds no slot: the choice of the
        // best comes after the rating.
        EXPECT_EQ(power.BuffAwareRatings, 3);
        // Without modificators, the plain score of the stacks kept.
        const std::vector<std::shared_ptr<Core::UnitBuffCombatModificator>> none;
        // With unit 1 left out, 200 + 100 remain.
        EXPECT_EQ(army->GetArmyScore(nullptr, withoutFirst), 300);
        // An empty list of modificators gives the same plain score as a null one.
        EXPECT_EQ(army->GetArmyScore(&none, {}), 500);
    }

    TEST_F(PlayerArmyServiceTest, SlotsFollowTheBestArenaReached)
    {
        auto army = Open(&power);
        // Arena 0 lies below the first row and still gets that row's 2 slots, while 9 lies beyond
        // the last row and keeps its 5.
        for (auto [reached, slots] :
             {std::pair{0, 2}, std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 5}, std::pair{9, 5}})
        {
            // The progress changes under an open service, so the slots have to be worked out again
            // at each call and not kept from the start.
            progress.State.ArenaProgres.MaxArenaReached = reached;
            EXPECT_EQ(army->GetArmySlots(), slots) << "best arena " << reached;
        }
    }

    TEST_F(PlayerArmyServiceTest, ScoringWithoutAPowerCalculatorNamesTheMissingService)
    {
        // Opening the army and adding a stack both work without a calculator; the error is raised
        // when the score is asked for.
        auto army = Open(nullptr);
        army->AddStack(Stack(1, 10));
        try
        {
            army->GetArmyScore();
            // FAIL returns from the test instead of throwing, so the handler below does not
            // swallow it.
            FAIL() << "scored without a power calculator";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_NE(std::string(error.what()).find("IPowerCalculatorService"), std::string::npos);
        }
    }

    TEST_F(PlayerArmyServiceTest, AddingAStackOfAKnownUnitMergesClampedToItsFullStrength)
    {
        auto army = Open(&power);
        auto first = Stack(1, 6);
        army->AddStack(first);
        // 6 + 7 = 13 is cut to the maximum of 10. The stack already in the army takes the
        // creatures and stays the same object, so code that holds it sees the new count.
        army->AddStack(Stack(1, 7));
        ASSERT_EQ(army->Army().Count(), 1);
        EXPECT_EQ(army->Army()[0], first);
        EXPECT_EQ(first->Count(), 10);
        EXPECT_EQ(Saved(), (std::vector<std::pair<int32_t, int32_t>>{{1, 10}}));
    }

    TEST_F(PlayerArmyServiceTest, ChangeStackMovesTheCountWithoutAFloorAndSaves)
    {
        auto army = Open(&power);
        auto stack = Stack(2, 4);
        army->AddStack(stack);
        CardUnits::ZelvanUnitCard card;
        auto definition = std::make_shared<Scripts::Cards::UnitCard>();
        definition->SetId(2);
        auto state = std::make_shared<CardUnits::UnitDynamicStats>();
        state->id = 2;
        // Differs from the 10 copies owned in the fixture, so a maximum of 12 afterwards must come
        // from the card passed to ChangeStack.
        state->count = 12;
        card.Setup(definition, state, nullptr);

        // 4 - 6 = -2 is kept as it is. The maximum is taken from the card in the same call.
        army->ChangeStack(card, -6);
        EXPECT_EQ(stack->Count(), -2);
        EXPECT_EQ(stack->MaxCount(), 12);
        // -2 + 20 = 18 goes past the maximum of 12. Neither this call nor the later reload cuts
        // it, since Saved also reads 18.
        army->ChangeStack(card, 20);
        EXPECT_EQ(stack->Count(), 18) << "above full strength until healing or a later change";
        EXPECT_EQ(Saved(), (std::vector<std::pair<int32_t, int32_t>>{{2, 18}}));
    }

    TEST_F(PlayerArmyServiceTest, AStackOfAnUnknownCardIsDroppedAndTheOthersKeepTheirOrder)
    {
        {
            // This first army lives in its own block, so it is gone before the cards change and
            // the next one loads its save.
            auto army = Open(&power);
            army->AddStack(Stack(3, 5));
            army->AddStack(Stack(2, 6));
            army->AddStack(Stack(1, 7));
        }
        // The saved stack of unit 2 no longer finds a template when the army is opened again.
        cards.Templates.erase(2);
        cards.Own(1, 9);
        auto army = Open(&power);
        ASSERT_EQ(army->Army().Count(), 2);
        EXPECT_EQ(army->Army()[0]->UnitTemplate()->Id(), 3);
        EXPECT_EQ(army->Army()[1]->UnitTemplate()->Id(), 1);
        // The count comes from the save and the maximum from the cards: 7 of 10 becomes 7 of 9.
        EXPECT_EQ(army->Army()[1]->Count(), 7);
        EXPECT_EQ(army->Army()[1]->MaxCount(), 9) << "full strength follows the owned copies";
        EXPECT_EQ(Saved(), (std::vector<std::pair<int32_t, int32_t>>{{3, 5}, {1, 7}}));
    }
} // namespace
