/*
 * Runs the player account service over in-memory fakes and checks what it does to the army, the
 * hero and the announcements. The fixture registers the fakes in a context, initialises the
 * account and then listens for the card changes the account publishes. Most control flows through
 * the static message hub: adding copies to the fake card store publishes a unit card change, the
 * account reacts by changing the army and perhaps the hero's slots, and it announces a player card
 * change, which the fixture writes down. Battle start and end messages likewise lead to pause,
 * resume and heal calls that the fake army's healing records as text.
 */
#include "game/PlayerAccount/PlayerAccountService.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Configuration/PlayerCardsChangeArgs.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/ProfileTesting/PlayerArmyHealingStub.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/RecordsTesting/OwnedSpellCardsStub.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDynamicStats.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/UnitTemplate.h"
#include "game/WorldmapTesting/FakeAutoHeal.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Scripts::Runtime::Players::PlayerAcount::PlayerAccountService;
using Scripts::Runtime::Units::CardUnitStack;
namespace CardUnits = Scripts::Runtime::Cards::Units;
namespace Core = External_Assets::HexCombat::Scripts::Core;
namespace Messages = Korvel::Framework::Core;
using Stacks = std::vector<std::shared_ptr<CardUnitStack>>;

namespace
{
    // The returned pointer is the owner. Card templates keep only a raw pointer to it, so whoever
    // calls this must hold the result for as long as templates use it.
    std::shared_ptr<Scripts::Runtime::Heroes::Fraction> Faction(int32_t id)
    {
        auto made = std::make_shared<Scripts::Runtime::Heroes::Fraction>();
        made->m_Id = id;
        return made;
    }
    const std::shared_ptr<Scripts::Runtime::Heroes::Fraction>& KnightsFaction()
    {
        // Being a function-local static, the faction is made once and lives until the program
        // ends, so the raw pointer from Knights() stays valid across tests. The hero's definition
        // links to this same object, which is why cards and hero count as one faction.
        static const auto fraction = Faction(1);
        return fraction;
    }
    const Scripts::Runtime::Heroes::Fraction* Knights()
    {
        return KnightsFaction().get();
    }

    // A template with just an id, a name made from it (5 gives "Unit5") and a faction. The faction
    // is borrowed, not owned.
    class CardTemplate final : public Scripts::Runtime::Units::UnitTemplate
    {
    public:
        CardTemplate(int32_t id, const Scripts::Runtime::Heroes::Fraction* fraction)
            : UnitTemplate("Unit" + std::to_string(id)), m_Card(id)
        {
            Fraction = fraction;
        }
        int Id() const override { return m_Card; }

    private:
        int32_t m_Card;
    };

    // Adding copies announces the change as the card database does; a card's template is of
    // the Knights unless Factions names another.
    class FakeUnitCards final : public Scripts::Testing::InMemoryUnitCards
    {
    public:
        ENGINE_DECLARE_BASES(FakeUnitCards, Scripts::Testing::InMemoryUnitCards);
        using InMemoryUnitCards::AddZelvanCard;

        // Faction by card id, for the exceptions only. It is read when a template is made, so an
        // entry has to be there before its card is added.
        std::map<int32_t, const Scripts::Runtime::Heroes::Fraction*> Factions;

        FakeUnitCards()
        {
            // The lambda holds this object's address, so the fake must stay where it was built.
            // Asking count() first keeps the map's operator[] from inserting a null faction for a
            // card that is not listed.
            MakeTemplate = [this](int32_t cardId, int32_t) {
                return std::make_shared<CardTemplate>(cardId,
                                                      Factions.count(cardId) != 0 ? Factions[cardId] : Knights());
            };
        }
        void AddZelvanCard(int32_t cardId, int32_t count) override
        {
            // Has to be read before the base call, which makes the card an owned one; afterwards
            // each card would look old.
            const bool isNew = Owned.count(cardId) == 0;
            InMemoryUnitCards::AddZelvanCard(cardId, count);
            // Published after the store has changed, so a listener that looks the card up already
            // finds the new copies.
            Messages::Messages::Publish(Scripts::Runtime::Events::ChannelId::Cards::UNIT_CARD_CHANGED,
                                        Scripts::Events::CardChangeArgs{cardId, count, isNew, 0, 0});
        }
    };

    // What the account asks of the healing, in order.
    class RecordingHealing final : public Scripts::Testing::PlayerArmyHealingStub
    {
    public:
        std::vector<std::string> Calls;
        // Keeps the action and the number of stacks, as in "pause 2". Which stacks were passed is
        // not recorded, so a test that cares must look at the army itself.
        void Record(const std::string& what, const Stacks& units)
        {
            Calls.push_back(what + " " + std::to_string(units.size()));
        }

        // Fills each given stack to its maximum at once, so a test can see a heal in the counts as
        // well as in Calls.
        void HealArmy(const Stacks& units) override
        {
            Record("heal", units);
            for (const auto& stack : units)
                stack->SetCount(stack->MaxCount());
        }
        void PauseHealing(const Stacks& units) override { Record("pause", units); }
        void ResumeHealing(const Stacks& units) override { Record("resume", units); }
    };

    // The army with three slots, healing through the recorder; a card's change reaches its
    // stack as it does the real army's, without a save.
    class FakeArmy final : public Scripts::Testing::InMemoryArmy
    {
    public:
        ENGINE_DECLARE_BASES(FakeArmy, Scripts::Testing::InMemoryArmy);

        // The healing service is a member of this same object, so the pointer stays right only
        // while the army is neither copied nor moved.
        FakeArmy()
        {
            HealingService = &HealingCalls;
            Slots = 3;
        }
        RecordingHealing HealingCalls;

        // Sets the stack's maximum to the card's total and shifts its count by the change, so
        // missing units stay missing: 1 of 5 with a gain of 2 becomes 3 of 7. A card without a
        // stack changes nothing. Stacks is here the inherited member, which hides the alias of
        // that name at the top.
        void ChangeStack(const CardUnits::ZelvanUnitCard& card, int32_t countChange) override
        {
            for (const auto& stack : Stacks)
                if (stack->UnitTemplate()->Id() == card.Id())
                {
                    stack->SetMaxCount(card.CurrentState()->Count());
                    stack->SetCount(stack->Count() + countChange);
                    return;
                }
        }
    };

    // One hero of the Knights with free slots from FreeSlot on; slots given are recorded.
    class FakeHeroes final : public Scripts::Testing::InMemoryHeroes
    {
    public:
        ENGINE_DECLARE_BASES(FakeHeroes, Scripts::Testing::InMemoryHeroes);

        // The hero is made from a definition in the Knights faction, the one card templates get by
        // default, so by default a card matches the hero.
        explicit FakeHeroes(FakeArmy& army) : InMemoryHeroes(&army)
        {
            auto definition = std::make_shared<Hero>();
            definition->Fraction = Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>(KnightsFaction());
            Selected = std::make_shared<CardsPlayerHero>(definition);
            UnitSlots = 3;
        }

        // Pairs of unit id and slot index, in the order of the calls.
        std::vector<std::pair<int32_t, int32_t>> Slots;
        // The slot reported as free; -1 stands for none.
        int32_t FreeSlot = 2;

        // Written down first and then passed to the base, so the hero really gets the unit and the
        // tests can still compare the calls.
        void AddUnitToHero(int32_t unitId, int32_t slotIndex) override
        {
            Slots.emplace_back(unitId, slotIndex);
            InMemoryHeroes::AddUnitToHero(unitId, slotIndex);
        }
        // A fixed answer: it does not move on when a unit takes the slot, so a test can add
        // several cards and expect the same slot for each that joins.
        int32_t GetFreeSlotPosition() const override { return FreeSlot; }
    };

    using Scripts::Testing::FakeConfiguration;

    // Default cards 1 (5 copies) and 2 (4 copies); the account over fakes of the services it uses.
    class PlayerAccountServiceTest : public ::testing::Test
    {
    protected:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        // The order matters: the starting cards and the services have to be in place before
        // Initialize, since the account finds its services through the context.
        PlayerAccountServiceTest()
        {
            for (auto [id, amount] : {std::pair{1, 5}, std::pair{2, 4}})
            {
                auto card = std::make_shared<Scripts::Cards::UnitCard>();
                card->SetId(id);
                Scripts::Runtime::Rewards::UnitCardRewardAmount entry;
                entry.SetGameCard(card);
                entry.SetAmount(amount);
                configuration.StartingCards.push_back(entry);
            }
            // The descriptors are built from the addresses of fixture members; the fixture stays
            // the owner.
            for (const Descriptor& service : {Descriptor(&cards), Descriptor(&progress), Descriptor(&army),
                                              Descriptor(&heroes), Descriptor(&configuration), Descriptor(&autoHeal)})
                context.DependencyManager().Register(service);
            account.Initialize(context);
            Messages::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Cards::PLAYER_CARD_CHANGED,
                                          {this, &PlayerAccountServiceTest::OnPlayerCard});
        }
        // The hub is static and outlives the fixture, so a subscription left behind would call
        // into a destroyed object when the next test publishes.
        ~PlayerAccountServiceTest() override
        {
            Messages::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::Cards::PLAYER_CARD_CHANGED,
                                            {this, &PlayerAccountServiceTest::OnPlayerCard});
            account.DeInitialize();
        }
        // Gives "1 new" for a card not owned before and "1" for a later change of it.
        void OnPlayerCard(Scripts::Events::PlayerCardsChangeArgs* change)
        {
            published.push_back(std::to_string(change->CardId) + (change->IsNew ? " new" : ""));
        }

        // Pairs of card id and current count in the army's own order, so comparing them checks the
        // order of the stacks too.
        std::vector<std::pair<int32_t, int32_t>> ArmyCounts()
        {
            std::vector<std::pair<int32_t, int32_t>> counts;
            for (const auto& stack : army.Army())
                counts.emplace_back(stack->UnitTemplate()->Id(), stack->Count());
            return counts;
        }
        // Publishes a change without touching the card store. A test that wants the total to agree
        // sets it first with cards.Own.
        void Change(int32_t cardId, int32_t countChange)
        {
            Messages::Messages::Publish(Scripts::Runtime::Events::ChannelId::Cards::UNIT_CARD_CHANGED,
                                        Scripts::Events::CardChangeArgs{cardId, countChange, false, 0, 0});
        }

        FakeUnitCards cards;
        Scripts::Testing::InMemoryBattleProgress progress;
        FakeArmy army;
        // Takes a reference to the army, so the army has to be declared above it.
        FakeHeroes heroes{army};
        FakeConfiguration configuration;
        Scripts::Testing::FakeAutoHeal autoHeal;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        // Declared after the context and the fakes, and so destroyed before them.
        PlayerAccountService account;
        std::vector<std::string> published;
    };

    // The two default cards arrive as full stacks, 5 and 4, and the hero gets them in slots
    // counted from 1: card 1 in slot 1, card 2 in slot 2. The last check shows that each card is
    // announced once, as new.
    TEST_F(PlayerAccountServiceTest, AFreshProfileGetsTheDefaultCardsAndTheHeroLeadsThemInArmyOrder)
    {
        account.OnStart();
        EXPECT_EQ(ArmyCounts(), (std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {2, 4}}));
        EXPECT_EQ(heroes.Slots, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}}));
        EXPECT_EQ(published, (std::vector<std::string>{"1 new", "2 new"}));
    }

    // The spell cards a player gains, in order.
    class GainedSpellCards final : public Scripts::Testing::OwnedSpellCardsStub
    {
    public:
        ENGINE_DECLARE_BASES(GainedSpellCards, OwnedSpellCardsStub);

        using OwnedSpellCardsStub::AddZelvanCard;
        // The amount is ignored: a spell card is either owned or not.
        void AddZelvanCard(int32_t card, int32_t) override { Gain(card); }
    };

    TEST_F(PlayerAccountServiceTest, AFreshProfileGetsTheDefaultSpellsItDoesNotOwnYet)
    {
        GainedSpellCards spells;
        // Card 8 is owned beforehand while both 7 and 8 are defaults, so only 7 may be added,
        // behind 8.
        spells.Gain(8);
        for (int32_t id : {7, 8})
        {
            auto card = std::make_shared<Scripts::Cards::Spells::SpellCard>();
            card->SetId(id);
            Scripts::Runtime::Rewards::SpellCardRewardAmount entry;
            entry.SetGameCard(card);
            entry.SetAmount(1);
            configuration.StartingSpells.push_back(entry);
        }
        // The fixture has already initialised the account without a spell service, so it is taken
        // down and initialised again once the service is registered.
        account.DeInitialize();
        context.DependencyManager().Register(Descriptor(&spells));
        account.Initialize(context);
        account.OnStart();
        std::vector<int32_t> owned;
        for (const auto& card : spells.Owned)
            owned.push_back(card->Id());
        EXPECT_EQ(owned, (std::vector<int32_t>{8, 7})) << "the card already owned is not given twice";
        // The first start also gave the default unit cards, so this time the army is no longer
        // empty.
        account.OnStart();
        EXPECT_EQ(spells.Owned.size(), 2u) << "a player with an army gets nothing";
    }

    // The result is the larger of the held count and the default of 5: 3 becomes 5, while 5 and 7
    // stay as they are.
    TEST_F(PlayerAccountServiceTest, AOneStackArmyIsToppedUpToItsDefaultAmount)
    {
        for (auto [held, expected] : {std::pair{3, 5}, std::pair{5, 5}, std::pair{7, 7}})
        {
            // Cards and stacks are both emptied for each round; otherwise the copies held in the
            // round before would add to this one, and the card would no longer be new.
            cards.Owned.clear();
            army.Stacks = {};
            cards.AddZelvanCard(1, held);
            ASSERT_EQ(army.Army().Count(), 1);
            account.OnStart();
            EXPECT_EQ(ArmyCounts(), (std::vector<std::pair<int32_t, int32_t>>{{1, expected}})) << "held " << held;
        }
        // The slots are not cleared between rounds, so this covers all three: topping up gives the
        // hero no units.
        EXPECT_TRUE(heroes.Slots.empty());
    }

    // With no wins or one win at rank 0, a new card stays out of the hero's slots; two wins, or
    // rank 1 without a win, let it in. Card 5 stays out because of its faction. Card 3 stays out
    // too, under the same progress that lets card 7 in and though it is of the Knights. Each case
    // uses its own id, as only a card not yet owned is new.
    TEST_F(PlayerAccountServiceTest, ANewCardJoinsTheHerosFreeSlotOnlyPastTheTutorialArena)
    {
        // Static so that it outlives the templates, which hold only its address.
        static const auto otherFaction = Faction(2);
        cards.Factions[5] = otherFaction.get();
        struct Case
        {
            int32_t Won, Rank, Card;
            bool Joins;
        };
        for (const Case& c : {Case{0, 0, 4, false}, Case{1, 0, 6, false}, Case{2, 0, 7, true}, Case{0, 1, 8, true},
                              Case{2, 0, 3, false}, Case{2, 0, 5, false}})
        {
            progress.State.BattlesWon = c.Won;
            progress.State.ArenaProgres.ArenaRank = c.Rank;
            heroes.Slots.clear();
            cards.AddZelvanCard(c.Card, 2);
            EXPECT_EQ(heroes.Slots.size(), c.Joins ? 1u : 0u) << "card " << c.Card;
            if (c.Joins)
            {
                EXPECT_EQ(heroes.Slots[0], (std::pair<int32_t, int32_t>{c.Card, 2}));
            }
        }
        // The progress is still that of the last case, two wins, so only the missing slot can keep
        // card 9 out.
        heroes.FreeSlot = -1;
        heroes.Slots.clear();
        cards.AddZelvanCard(9, 2);
        EXPECT_TRUE(heroes.Slots.empty()) << "no free slot";
        // Cards 4, 6, 7, 8, 3, 5 and 9: a card gets its stack whether or not it joined the hero.
        EXPECT_EQ(army.Army().Count(), 7) << "every new card is a stack";
    }

    // A gain raises the stack from 5 to 7. A loss to 6 leaves it at 7, yet the change is still
    // announced, which gives the third entry in published.
    TEST_F(PlayerAccountServiceTest, CountGainsReachTheArmyButALossOnlyIsAnnounced)
    {
        cards.AddZelvanCard(1, 5);
        // Own sets the total without a message; the change is announced separately by the next
        // line, so published holds three entries in the end and not five.
        cards.Own(1, 7);
        Change(1, 2);
        EXPECT_EQ(ArmyCounts(), (std::vector<std::pair<int32_t, int32_t>>{{1, 7}}));
        cards.Own(1, 6);
        Change(1, -1);
        EXPECT_EQ(ArmyCounts(), (std::vector<std::pair<int32_t, int32_t>>{{1, 7}}));
        EXPECT_EQ(published, (std::vector<std::string>{"1 new", "1", "1"}));
    }

    TEST_F(PlayerAccountServiceTest, TheHerosStacksRestDuringABattleAndAreHealedAfterOneAtRankZero)
    {
        account.OnStart();
        // A reference to the recorder's own list, so clear() below empties the recorder.
        auto& calls = army.HealingCalls.Calls;
        // Wounds the stack to 1 of 5, so the heal shows in its count.
        army.Army()[0]->SetCount(1);
        // A start without a battle context is handled as an ordinary battle and not as a test
        // battle.
        Messages::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_STARTED, nullptr);
        Messages::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                    Core::CombatEndedArgs{nullptr, true});
        EXPECT_EQ(calls, (std::vector<std::string>{"pause 2", "resume 2", "heal 2"}));
        EXPECT_EQ(army.Army()[0]->Count(), 5);

        // Past rank 0 only a running auto-heal heals.
        progress.State.ArenaProgres.ArenaRank = 1;
        // Two battles end below, the first without auto-heal and the second with it. Both resume
        // the healing, but only the second heals at once, hence three calls.
        calls.clear();
        Messages::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                    Core::CombatEndedArgs{nullptr, false});
        autoHeal.Active = true;
        Messages::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                    Core::CombatEndedArgs{nullptr, false});
        EXPECT_EQ(calls, (std::vector<std::string>{"resume 2", "resume 2", "heal 2"}));
    }

    // The account answers yes only for the player's result, the first of the two, and only if the
    // end of that battle healed. Rank 0 or an active auto-heal is enough for that; a test battle
    // gives no even with both.
    TEST_F(PlayerAccountServiceTest, AHealAtOnceIsToldForTheResultOfTheBattleWhoseEndHealed)
    {
        account.OnStart();
        struct Case
        {
            const char* Name;
            int32_t Rank;
            bool AutoHeal;
            bool TestBattle;
            bool Healed;
        };
        // Holds on to the last result after its battle has gone out of scope, so the next result
        // cannot be allocated at the same address and be mistaken for it.
        std::shared_ptr<Core::PlayerResult> previous;
        for (const Case& c :
             {Case{"no arena rank", 0, false, false, true}, Case{"ranked", 2, false, false, false},
              Case{"ranked with auto-heal", 2, true, false, true}, Case{"test battle", 0, true, true, false}})
        {
            SCOPED_TRACE(c.Name);
            progress.State.ArenaProgres.ArenaRank = c.Rank;
            autoHeal.Active = c.AutoHeal;
            Core::BattleContext battle;
            battle.Setup = std::make_shared<Core::CombatSetup>();
            battle.Setup->TestBattle = c.TestBattle;
            battle.Result.Result = {std::make_shared<Core::PlayerResult>(), std::make_shared<Core::PlayerResult>()};
            Messages::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                        Core::CombatEndedArgs{&battle, false});
            EXPECT_EQ(account.HealedAtOnceAfter(*battle.Result.Result[0]), c.Healed);
            EXPECT_FALSE(account.HealedAtOnceAfter(*battle.Result.Result[1])) << "the opponent's result";
            // Left out for the test battle: the battle before it did heal, and this test does not
            // say what is answered for that one afterwards.
            if (previous != nullptr && !c.TestBattle)
            {
                EXPECT_FALSE(account.HealedAtOnceAfter(*previous)) << "an earlier battle's result";
            }
            previous = battle.Result.Result[0];
        }
    }

    // The same battle is run twice, first as a test battle and then as a real one. The second
    // round shows that the stacks could be paused and healed and the win counted, so the empty
    // lists of the first come from the flag alone.
    TEST_F(PlayerAccountServiceTest, ATestBattleNeitherCountsNorTouchesTheHerosStacks)
    {
        account.OnStart();
        Core::BattleContext battle;
        battle.Setup = std::make_shared<Core::CombatSetup>();
        const std::vector<std::string> rested{"pause 2", "resume 2", "heal 2"};
        for (bool test : {true, false})
        {
            battle.Setup->TestBattle = test;
            // Both lists are emptied so that each round is judged on its own calls.
            army.HealingCalls.Calls.clear();
            progress.Results.clear();
            Messages::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_STARTED, &battle);
            Messages::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                                        Core::CombatEndedArgs{&battle, true});
            EXPECT_EQ(army.HealingCalls.Calls, test ? std::vector<std::string>() : rested) << "test battle " << test;
            EXPECT_EQ(progress.Results, test ? std::vector<bool>() : std::vector<bool>(1, true))
                << "test battle " << test;
        }
    }
} // namespace
