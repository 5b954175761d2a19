/*
 * Tests how a pile of cards is picked up, guarded and filled from a map record, and with it a
 * trigger that hands out cards after an interaction and a plain delay. The fixture listens to two
 * messages: one shows what the player sees picked up, the other what he is given. The tests
 * compare these two records, since a pile shows one total but gives its card lines separately, and
 * the trigger gives without showing.
 */
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Interaction/Behaviours/CardPickupBehaviour.h"
#include "game/Interaction/Behaviours/CardRewardTriggerBehaviour.h"
#include "game/Interaction/Behaviours/DelayInteractionBehaviour.h"
#include "game/Interaction/CardPickableItemType.h"
#include "game/Interaction/IPickupItem.h"
#include "game/Interaction/IPingable.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Interaction/PickupResult.h"
#include "game/Interaction/PickupSettings.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Interaction;
using namespace Scripts::Runtime::Interaction::Behaviours;
using Korvel::Framework::Core::Messages;
using ChannelId = Scripts::Runtime::Events::ChannelId;

namespace
{
    // Stands in for something that reacts to a ping and counts the calls, so a test can tell one
    // ping from several.
    class Pinged final : public Engine::Behaviour<Pinged>, public IPingable
    {
    public:
        void Ping() override { ++Pings; }
        int Pings = 0;
    };

    class CardPileTest : public ::testing::Test
    {
    protected:
        CardPileTest()
        {
            Object = Engine::SceneObject::Create("Pile", Runtime.MainScene());
            Target = Object->AddComponent<MapInteractableObject>();
            Pile = Object->AddComponent<CardPickupBehaviour>();
            Pile->m_PickableItemType = std::make_shared<PickableItemType>();
            Pile->m_PickableItemType->SetName("Cards");
            auto wolf = std::make_shared<Scripts::Cards::UnitCard>();
            wolf->SetId(5);
            // Two lines of the same card, with 2 and 3 copies. The pile therefore shows one
            // pick-up of 5 but hands out 2 rewards, and the different numbers reveal which of the
            // two was counted.
            Pile->m_Rewards.CardRewards = {{Scripts::Cards::GameCardReference<>(wolf), 2},
                                           {Scripts::Cards::GameCardReference<>(wolf), 3}};
            Messages::Subscribe(ChannelId::Map::PICKUP_OBJECT,
                                [this](Scripts::Events::ObjectPickupArgs* args)
                                {
                                    // Counts are copied out during the call, so the tests do not
                                    // depend on the message's arguments afterwards.
                                    for (const IPickupItem* item : args->PickedItems)
                                        Picked.push_back(item->Count());
                                });
            Messages::Subscribe(ChannelId::REWARDS_ACQUIRED,
                                [this](Scripts::Events::RewardsAcquiredArgs* args)
                                {
                                    Sources.push_back(args->SourceName);
                                    Rewards += args->Rewards.size();
                                    // Checked inside the listener, so these two values are
                                    // verified for every reward message in any test of this
                                    // fixture.
                                    EXPECT_EQ(args->Source, Scripts::Events::RewardSource::Battle);
                                    EXPECT_EQ(args->SourceId, -1);
                                });
        }
        // Both listeners capture the fixture, so they are dropped before it goes.
        ~CardPileTest() override { Messages::Reset(); }

        std::shared_ptr<IInteractionResult> Take()
        {
            auto running = Pile->OnInteraction(Target);
            return Runtime.Await(running);
        }

        Engine::Testing::HeadlessRuntime Runtime;
        Engine::SceneObject* Object = nullptr;
        MapInteractableObject* Target = nullptr;
        CardPickupBehaviour* Pile = nullptr;
        std::vector<int32_t> Picked;
        std::vector<std::string> Sources;
        size_t Rewards = 0;
    };
} // namespace

TEST_F(CardPileTest, AnUnguardedPileShowsItsCardsPickedAndHandsThemOut)
{
    auto result = Take();
    ASSERT_NE(std::dynamic_pointer_cast<PickupResult>(result), nullptr);
    EXPECT_FALSE(result->WasCancelled());
    // 2 + 3 in a single entry; two entries would mean that the lines were shown one by one.
    EXPECT_EQ(Picked, (std::vector<int32_t>{5})) << "one pick-up of all the pile's cards";
    EXPECT_EQ(Sources, (std::vector<std::string>{"Map_Pickup"}));
    EXPECT_EQ(Rewards, 2u);
}

TEST_F(CardPileTest, AGuardedPilePingsItsGuardsAndGivesNothing)
{
    Engine::SceneObject* guard = Engine::SceneObject::Create("Guard", Runtime.MainScene());
    // The part that answers pings sits on a child of the guard, not on the guard itself, so the
    // pile has to look below the object it was given.
    auto* look = Engine::SceneObject::Create("Look", guard)->AddComponent<Pinged>();
    Pile->AddGuard(guard);

    auto result = Take();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->WasCancelled()) << "the object's other steps still run";
    // The guarded pile gives a result that is not a pick-up. Steps waiting for a pick-up can
    // therefore tell that nothing was taken, although the interaction was not cancelled.
    EXPECT_EQ(std::dynamic_pointer_cast<PickupResult>(result), nullptr);
    EXPECT_EQ(look->Pings, 1);
    EXPECT_TRUE(Picked.empty());
    EXPECT_TRUE(Sources.empty());
}

namespace
{
    // Cards made on demand, each with the id asked for.
    class AnyCard final : public CardPickableItemType
    {
    public:
        Scripts::Cards::GameCardReference<> GetCard(int32_t cardId) const override
        {
            // Making the card here spares the test a repository; the id asked for comes back in
            // the reference, where the test can read it.
            auto card = std::make_shared<Scripts::Cards::UnitCard>();
            card->SetId(cardId);
            return Scripts::Cards::GameCardReference<>(card);
        }
    };
} // namespace

TEST_F(CardPileTest, TheMapsRecordNamesThePilesCardsByIdOrByCount)
{
    struct Case
    {
        const char* Name;
        int32_t ResourceId;
        int32_t Value;
        int32_t CardId;
    };
    const auto kind = std::make_shared<AnyCard>();
    // The first record names card 7 with 3 copies. The second has resource id 0, so its value 5
    // serves twice, as the card's id and as the number of copies.
    for (const Case& row : {Case{"by id", 7, 3, 7}, Case{"no id: the count names the card", 0, 5, 5}})
    {
        SCOPED_TRACE(row.Name);
        PickupSettings record;
        record.Type = kind;
        record.ResourceId = row.ResourceId;
        record.Value = row.Value;
        Pile->LoadFrom(record);
        EXPECT_EQ(Pile->m_PickableItemType, kind);
        // One line is left where the fixture had put two, so the record replaces the pile's cards
        // instead of adding to them.
        ASSERT_EQ(Pile->m_Rewards.CardRewards.size(), 1u);
        EXPECT_EQ(Pile->m_Rewards.CardRewards[0].CardReference.Id(), row.CardId);
        EXPECT_EQ(Pile->m_Rewards.CardRewards[0].Count, row.Value);
    }
}

TEST_F(CardPileTest, ARecordOfAnotherKindKeepsTheDesignersCardsButShowsItsKind)
{
    PickupSettings record;
    // This kind cannot supply cards, so the record changes what the pile is shown as and leaves
    // its two card lines alone.
    record.Type = std::make_shared<PickableItemType>();
    record.Type->SetName("Gold");
    // Differs from the pile's own total on purpose: the pick-up must show 5, and a 9 would mean
    // that the record's value had been used.
    record.Value = 9;
    Pile->LoadFrom(record);
    EXPECT_EQ(Pile->m_PickableItemType, record.Type);
    ASSERT_EQ(Pile->m_Rewards.CardRewards.size(), 2u);
    Take();
    EXPECT_EQ(Picked, (std::vector<int32_t>{5})) << "the other kind shown with the pile's own card count";
}

TEST(DelayInteractionBehaviourTest, TheDelayEndsWithAResultThatCancelsNothing)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* object = Engine::SceneObject::Create("Delay", runtime.MainScene());
    auto* delay = object->AddComponent<DelayInteractionBehaviour>();
    // Short, so the test runs few frames; the interaction needs no object here and is given null.
    delay->m_Delay = 0.1f;
    auto running = delay->OnInteraction(nullptr);
    auto result = runtime.Await(running);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->WasCancelled());
}

TEST_F(CardPileTest, TheCardTriggerHandsOutItsCardsAtEveryInteractionWhateverCameBefore)
{
    auto* trigger = Object->AddComponent<CardRewardTriggerBehaviour>();
    // The same two lines as the pile, so three interactions must give 3 x 2 = 6 rewards and three
    // messages.
    trigger->m_Rewards = Pile->m_Rewards;
    EXPECT_EQ(trigger->Priority(), 0) << "after the object's other steps";
    // No result, an empty one and a pick-up: the trigger has to act the same way after each. The
    // vector keeps them alive while the steps are awaited.
    const std::vector<InteractionResultsCollection> interactions = {
        InteractionResultsCollection(),
        InteractionResultsCollection(std::vector<std::shared_ptr<IInteractionResult>>{InteractionResult::Empty(true)}),
        InteractionResultsCollection(
            std::vector<std::shared_ptr<IInteractionResult>>{std::make_shared<PickupResult>()})};
    for (const InteractionResultsCollection& results : interactions)
    {
        auto running = trigger->OnInteractionFinished(results, Target);
        Runtime.Await(running);
    }
    EXPECT_EQ(Sources, (std::vector<std::string>(3, "Map_Pickup")));
    EXPECT_EQ(Rewards, 6u) << "both lines every time";
    // The pile itself was not used, so an entry here could come only from the trigger.
    EXPECT_TRUE(Picked.empty()) << "nothing is shown picked up";
}
