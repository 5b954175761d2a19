/*
 * Tests the behaviours that sit on a map object: pick-ups, fog reveals, chests, sounds, trigger
 * messages and tutorial actions, together with the item kinds they hand out. Most tests add a
 * behaviour to the fixture's object, then initialize and interact with it, and read the effect
 * from a fake map, from subscribed messages or from the returned result collection. Guards change
 * the outcome: a guarded behaviour either cancels or answers with a result that the after-steps
 * can still use. Messages and the sound manager are shared by the whole process, so the fixture
 * resets them.
 */
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeTutorialManager.h"
#include "game/Interaction/Behaviours/EnterTriggerMessageInteractionBehaviour.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/Behaviours/PickupInteractionBehaviour.h"
#include "game/Interaction/Behaviours/RevealMapInteractionBehaviour.h"
#include "game/Interaction/Behaviours/SoundEffectInteractionBehaviour.h"
#include "game/Interaction/Behaviours/TriggerPickupEventPickupBehaviour.h"
#include "game/Interaction/Behaviours/TutorialCompletedBehaviour.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IInteractionMap.h"
#include "game/Interaction/IPingable.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/MapInteractableTrigger.h"
#include "game/Interaction/PickupResult.h"
#include "game/Interaction/SpellCardPickableItemType.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Settings/MapDefinition.h"
#include "game/SpellCards/SpellCardsRepositoryScriptableService.h"
#include "game/Spells/SpellCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Interaction;
using namespace Scripts::Runtime::Interaction::Behaviours;
using Korvel::Framework::Core::Messages;
using Scripts::Events::ChestSource;
using ChannelId = Scripts::Runtime::Events::ChannelId;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

namespace
{
    // Counts its pings. AddGuard puts it on a child of the guard, so a ping is counted only if the
    // search for pingables goes below the guard itself.
    class Pinged final : public Engine::Behaviour<Pinged>, public IPingable
    {
    public:
        void Ping() override { ++Pings; }
        int Pings = 0;
    };

    class FakeMap final : public IInteractionMap
    {
    public:
        ENGINE_DECLARE_BASES(FakeMap, IInteractionMap);
        const Scripts::Runtime::Map::MapDefinition* CurrentMapDefinition() const override { return Definition.get(); }
        bool IsWorldMapLoaded() const override { return WorldMap; }
        bool RevealArea(Engine::Vector3 center, Engine::Vector2 size) override
        {
            // Recorded whatever the answer, even off the world map. An unchanged list therefore
            // proves that the behaviour did not ask for a reveal at all.
            Revealed.push_back({center, size});
            return WorldMap;
        }
        void MovePlayerToPosition(Engine::Vector3 position) override { Moved.push_back(position); }

        // Tests change this definition after set-up, for example its map type, to see the
        // behaviours follow the current map.
        std::shared_ptr<Scripts::Runtime::Map::MapDefinition> Definition =
            std::make_shared<Scripts::Runtime::Map::MapDefinition>();
        bool WorldMap = true;
        std::vector<std::pair<Engine::Vector3, Engine::Vector2>> Revealed;
        std::vector<Engine::Vector3> Moved;
    };

    // An after-step that writes its priority into a journal, so the order of the after-steps can
    // be read from the order of the entries.
    class Recorder final : public Engine::Behaviour<Recorder>, public IInteractionFinishedBehaviour
    {
    public:
        int32_t Priority() const override { return Order; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection&, IInteractable*) override
        {
            Journal->push_back("after-step " + std::to_string(Order));
            co_return;
        }
        int32_t Order = 0;
        // Not owned, and used without a null check, so a test has to point it at its journal
        // before the interaction.
        std::vector<std::string>* Journal = nullptr;
    };

    // Holds a map object with no behaviours yet. The constructor does not initialize it, because
    // each test first adds the components it needs and leaves the rest to Interact.
    class GuardedBehavioursTest : public ::testing::Test
    {
    protected:
        GuardedBehavioursTest()
        {
            // Clips and played sounds outlive a single test, so they are cleared before as well as
            // after.
            Engine::Audio::SoundManager::Reset();
            Map.Definition->MapType = Scripts::Runtime::Map::MapType::Campaign;
            Map.Definition->MapRank = 3;
            Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(&Map), Descriptor(&TheTutorials)});
            Object = Engine::SceneObject::Create("Chest", Runtime.MainScene());
            Target = Object->AddComponent<MapInteractableObject>();
        }
        ~GuardedBehavioursTest() override
        {
            // Handlers in the tests capture local variables by reference. They must be gone before
            // another test publishes on the same channels.
            Messages::Reset();
            Engine::Audio::SoundManager::Reset();
        }

        // Only builds the guard with its pingable child. The caller still has to pass it to the
        // behaviour's own AddGuard, or it guards nothing.
        Engine::SceneObject* AddGuard(const char* name)
        {
            Engine::SceneObject* guard = Engine::SceneObject::Create(name, Runtime.MainScene());
            Engine::SceneObject::Create("Look", guard)->AddComponent<Pinged>();
            return guard;
        }

        // Initializes the object on every call, then runs one interaction to its end. A behaviour
        // that acts during set-up therefore acts again on each call; tests that want the
        // interaction alone use Target->InteractAsync.
        std::shared_ptr<InteractionResultsCollection> Interact()
        {
            Target->Initialize(Context);
            auto running = Target->InteractAsync();
            return Runtime.Await(running);
        }

        // Makes a chest with an id and no rewards, which is why the chest test expects a reward
        // count of 0. The inner chest is the one that the opened message carries, and its id is
        // read there.
        static std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> Chest(int32_t id)
        {
            auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
            chest->Chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest::RewardChest>();
            chest->SetId(id);
            return chest;
        }

        // Declared first and so destroyed last, after the map, the tutorials and the context.
        Engine::Testing::HeadlessRuntime Runtime;
        FakeMap Map;
        Scripts::Testing::FakeTutorialManager TheTutorials;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
        Engine::SceneObject* Object = nullptr;
        MapInteractableObject* Target = nullptr;
    };
} // namespace

TEST(PickableItemTypeTest, CurrencyKindsCompareByTheirCurrency)
{
    auto gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    // The currency's id decides the comparison. Both currency kinds share id 5 and so are equal
    // although their own pick-up ids are 1 and 2. The plain kind with pick-up id 5 matches them
    // too, and the plain one with id 1 does not match the first.
    gold->SetId(5);
    auto first = std::make_shared<CurrencyPickableItemType>();
    first->m_PickupId = 1;
    first->Currency = gold;
    auto second = std::make_shared<CurrencyPickableItemType>();
    second->m_PickupId = 2;
    second->Currency = gold;
    auto plain = std::make_shared<PickableItemType>();
    plain->m_PickupId = 5;
    auto other = std::make_shared<PickableItemType>();
    other->m_PickupId = 1;

    EXPECT_TRUE(*first == *second);
    // Equal kinds have to give equal hashes, or a hashed container would treat them as different
    // keys.
    EXPECT_EQ(first->Hash(), second->Hash());
    EXPECT_TRUE(*first == *plain) << "the same pick-up id";
    EXPECT_FALSE(*first == *other) << "its own pick-up id does not count";
    // The static form accepts null on either side: two nulls are equal, and a null never equals a
    // kind.
    EXPECT_TRUE(PickableItemType::Equals(nullptr, nullptr));
    EXPECT_FALSE(PickableItemType::Equals(first.get(), nullptr));
}

TEST(PickableItemTypeTest, ACardKindGivesTheFirstCardOfAnIdAndFailsForAnUnknownOne)
{
    auto repository = std::make_shared<Scripts::Runtime::Spells::SpellCardsRepositoryScriptableService>();
    std::vector<std::shared_ptr<Scripts::Cards::Spells::SpellCard>> cards;
    for (const char* name : {"Fireball", "Frost", "Fireball again"})
    {
        auto card = std::make_shared<Scripts::Cards::Spells::SpellCard>();
        card->SetName(name);
        // The size is read before the card is added, so the ids come out as 4, 8, 4. The first and
        // the third card share an id on purpose.
        card->SetId(cards.size() == 1 ? 8 : 4);
        cards.push_back(card);
        repository->CardRepository.emplace_back(card);
    }
    SpellCardPickableItemType spells;
    spells.m_Repository = repository;
    // Compares with the very card object, so returning the later card with the same id would fail
    // here.
    EXPECT_EQ(spells.GetCard(4).Asset(), cards[0]);
    EXPECT_EQ(spells.GetCard(8).Asset(), cards[1]);
    // An id that no card has is an error for the caller, not an empty reference.
    EXPECT_THROW(spells.GetCard(99), std::out_of_range);
}

TEST_F(GuardedBehavioursTest, OnlySurvivingGuardsCountAndArePinged)
{
    auto* guarded = Object->AddComponent<PickupInteractionBehaviour>();
    Engine::SceneObject* beaten = AddGuard("Beaten");
    Engine::SceneObject* survivor = AddGuard("Survivor");
    auto* beatenPing = beaten->GetComponentInChildren<Pinged>();
    guarded->AddGuard(beaten);
    guarded->AddGuard(survivor);
    // The destroyed guard is never removed from the behaviour's list by hand. The behaviour itself
    // has to leave it out when it counts, and the frame lets the destruction take effect.
    Engine::Destroy(beaten);
    Runtime.RunFrames(1);

    EXPECT_EQ(guarded->Guardsleft(), 1);
    EXPECT_TRUE(guarded->IsGuarded());
    // Guardsleft and IsGuarded were both called by now, yet the survivor was pinged once in all.
    EXPECT_EQ(survivor->GetComponentInChildren<Pinged>()->Pings, 1);
    (void)beatenPing;

    guarded->ClearGuards();
    EXPECT_FALSE(guarded->IsGuarded());
    EXPECT_EQ(survivor->GetComponentInChildren<Pinged>()->Pings, 1) << "nothing guards, nobody is pinged";
}

TEST_F(GuardedBehavioursTest, AGuardedObjectCancelsOnlyWhereItMust)
{
    // What each guarded behaviour answers: cancelled, or a result kept for the after-steps.
    struct Case
    {
        const char* Name;
        bool Cancels;
        bool Picks;
    };
    // Only the plain pick-up still yields a PickupResult under guard. The reporting pick-up and
    // the reveal cancel, while the chest does neither: its result is not cancelled, but nothing
    // counts as picked.
    const std::vector<Case> cases = {
        {"plain pick-up", false, true},
        {"reporting pick-up", true, false},
        {"reveal", true, false},
        {"chest", false, false},
    };
    // Subscribed once for all four cases and checked after the loop, so a pick-up message from any
    // guarded behaviour is caught.
    int pickups = 0;
    Messages::Subscribe(ChannelId::Map::PICKUP_OBJECT, [&pickups](Scripts::Events::ObjectPickupArgs*) { ++pickups; });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Engine::SceneObject* object = Engine::SceneObject::Create(c.Name, Runtime.MainScene());
        // Two views of the same component: one to add the guard, the other to run the interaction.
        GuardableBaseInteractionBehaviour* guarded = nullptr;
        IInteractionBehaviour* behaviour = nullptr;
        const std::string name = c.Name;
        if (name == "plain pick-up")
        {
            auto* pickup = object->AddComponent<PickupInteractionBehaviour>();
            guarded = pickup;
            behaviour = pickup;
        }
        else if (name == "reporting pick-up")
        {
            auto* pickup = object->AddComponent<TriggerPickupEventPickupBehaviour>();
            guarded = pickup;
            behaviour = pickup;
        }
        else if (name == "reveal")
        {
            auto* reveal = object->AddComponent<RevealMapInteractionBehaviour>();
            // These objects are not the fixture's target, so nobody else initializes their
            // behaviours. The reveal and the chest get the context here.
            reveal->Initialize(Context);
            guarded = reveal;
            behaviour = reveal;
        }
        else
        {
            auto* chest = object->AddComponent<OpenChestBehaviour>();
            chest->Initialize(Context);
            guarded = chest;
            behaviour = chest;
        }
        // The guard must be in place before the interaction, which otherwise would run unguarded.
        guarded->AddGuard(AddGuard("Guard"));
        // Calls the behaviour directly and not through the map object, because a cancelled result
        // does not show up in the collection and its WasCancelled could not be checked there.
        auto running = behaviour->OnInteraction(Target);
        const std::shared_ptr<IInteractionResult> result = Runtime.Await(running);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->WasCancelled(), c.Cancels);
        EXPECT_EQ(dynamic_cast<PickupResult*>(result.get()) != nullptr, c.Picks);
    }
    EXPECT_EQ(pickups, 0);
    EXPECT_TRUE(Map.Revealed.empty());
}

TEST_F(GuardedBehavioursTest, AReportingPickupTellsTheMapWhatWasPickedAndWhere)
{
    Object->GetTransform()->SetPosition({4, 2, 0});
    auto* pickup = Object->AddComponent<TriggerPickupEventPickupBehaviour>();
    auto gold = std::make_shared<PickableItemType>();
    gold->m_PickupId = 1;
    // One stack of 25 with pick-up id 1, on an object at x = 4, is what the message has to report
    // as "1 x25 at 4".
    pickup->LoadFrom({gold, 25});
    std::vector<std::string> told;
    Messages::Subscribe(ChannelId::Map::PICKUP_OBJECT,
                        [&told](Scripts::Events::ObjectPickupArgs* args)
                        {
                            for (const IPickupItem* item : args->PickedItems)
                                told.push_back(std::to_string(item->Type()->PickupId()) + " x" +
                                               std::to_string(item->Count()) + " at " +
                                               std::to_string(static_cast<int>(args->WorldPosition.x)));
                        });
    // The interaction has to do both: publish the message and return a PickupResult for the
    // after-steps.
    const auto collection = Interact();
    EXPECT_EQ(told, (std::vector<std::string>{"1 x25 at 4"}));
    EXPECT_NE(collection->Get<PickupResult>(), nullptr);
}

TEST_F(GuardedBehavioursTest, ARevealLiftsTheFogOnlyOnTheWorldMap)
{
    Object->GetTransform()->SetPosition({6, 1, 0});
    auto* reveal = Object->AddComponent<RevealMapInteractionBehaviour>();
    reveal->m_RevealSize = {3, 2};
    const auto shown = Interact();
    // Stops the test if nothing was revealed, since the next lines read the first entry.
    ASSERT_EQ(Map.Revealed.size(), 1u);
    EXPECT_EQ(Map.Revealed[0].first, Engine::Vector3(6, 1, 0));
    EXPECT_EQ(Map.Revealed[0].second, Engine::Vector2(3, 2));
    EXPECT_NE(shown->Get<PickupResult>(), nullptr);

    // The same object, now away from the world map. The behaviour cancels, so the collection is
    // empty, and the fake map gets no second request.
    Map.WorldMap = false;
    const auto elsewhere = Interact();
    EXPECT_EQ(elsewhere->Count(), 0u) << "cancelled";
    EXPECT_EQ(Map.Revealed.size(), 1u);
}

TEST_F(GuardedBehavioursTest, AChestAnnouncesItsRewardsAfterAQuarterSecondThenThatItOpened)
{
    auto* chest = Object->AddComponent<OpenChestBehaviour>();
    chest->LoadFrom({Chest(100051)});
    std::vector<std::string> told;
    Messages::Subscribe(ChannelId::REWARDS_ACQUIRED,
                        [&told](Scripts::Events::RewardsAcquiredArgs* args)
                        {
                            told.push_back("rewards " + std::to_string(static_cast<int>(args->Source)) + " " +
                                           std::to_string(args->SourceId) + " " + args->SourceName + " " +
                                           std::to_string(args->Rewards.size()));
                        });
    Messages::Subscribe(ChannelId::CHEST_OPENED,
                        [&told](Korvel::Framework::MetaRewards::RewardChest::RewardChest* opened, ChestSource source)
                        {
                            told.push_back("opened " + std::to_string(opened != nullptr ? opened->Id : -1) + " " +
                                           std::to_string(static_cast<int>(source)));
                        });

    Target->Initialize(Context);
    // Not awaited yet, so the test can count frames while the chest is still waiting.
    auto running = Target->InteractAsync();
    // At 60 frames a second a quarter of a second is 15 frames. After 12 neither message may have
    // been sent.
    Runtime.RunFrames(12); // 0.2 s
    EXPECT_TRUE(told.empty());
    const auto collection = Runtime.Await(running);
    // The order matters as much as the content: rewards first, then the opening. The last 0 of the
    // first entry is the number of rewards, as the chest is empty.
    EXPECT_EQ(told, (std::vector<std::string>{"rewards 0 100051 Map_Chest 0", "opened 100051 2"}));
    EXPECT_NE(collection->Get<PickupResult>(), nullptr);
}

TEST_F(GuardedBehavioursTest, TheChestSourceFollowsTheMapKind)
{
    using Scripts::Runtime::Map::MapType;
    auto* chest = Object->AddComponent<OpenChestBehaviour>();
    chest->Initialize(Context);
    // Campaign and dungeon maps share one source, so the mapping cannot be turned round to get the
    // map kind back.
    const std::vector<std::pair<MapType, ChestSource>> table = {
        {MapType::Campaign, ChestSource::Campaign},
        {MapType::Dungeon, ChestSource::Campaign},
        {MapType::Event, ChestSource::Events},
        {MapType::Adventure, ChestSource::Adventure},
    };
    for (const auto& [kind, source] : table)
    {
        // The kind changes after the chest was initialized, so the source has to be worked out
        // from the current map on each call and not kept from set-up.
        Map.Definition->MapType = kind;
        EXPECT_EQ(chest->GetChestSource(), source);
    }
    Map.Definition->MapType = MapType::None;
    try
    {
        (void)chest->GetChestSource();
        // Reached only if nothing was thrown. An exception of a type other than std::logic_error
        // would leave the handler aside and fail the test as well.
        ADD_FAILURE() << "a map of no kind has no chest source";
    }
    catch (const std::logic_error& error)
    {
        // std::invalid_argument derives from std::logic_error and would be caught here too, so the
        // text is what tells a map of no kind from an unknown kind.
        EXPECT_STREQ(error.what(), "mapType should not be None.");
    }
    // A value outside the kinds in the table gets its own exception type, so a new map kind
    // without a source is an error and not a silent default.
    Map.Definition->MapType = static_cast<MapType>(9);
    EXPECT_THROW((void)chest->GetChestSource(), std::invalid_argument);
}

TEST_F(GuardedBehavioursTest, TheTriggerMessageFollowsAHigherAfterStep)
{
    Engine::SceneObject* ambush = Engine::SceneObject::Create("Ambush", Runtime.MainScene());
    auto* trigger = ambush->AddComponent<MapInteractableTrigger>();
    std::vector<std::string> journal;
    // Added before the recorder, so order of adding alone would put the message first. The
    // recorder's priority of 5 has to bring it ahead.
    ambush->AddComponent<EnterTriggerMessageInteractionBehaviour>();
    auto* higher = ambush->AddComponent<Recorder>();
    higher->Order = 5;
    higher->Journal = &journal;
    // Writes to the same journal as the recorder, which makes one list show the order of both.
    Messages::Subscribe(ChannelId::Map::TIRGGER_ENTERED,
                        [&journal](IInteractable* entered) { journal.push_back("entered " + entered->Name()); });
    trigger->Initialize(Context);
    auto running = trigger->InteractAsync();
    Runtime.Await(running);
    EXPECT_EQ(journal, (std::vector<std::string>{"after-step 5", "entered Ambush"}));
}

TEST_F(GuardedBehavioursTest, APickupSoundsWithItsFirstItemsClip)
{
    // Both clips are registered, so either could be played and the check below really tells which
    // one was chosen.
    Engine::Audio::SoundManager::AddClip({"coins", "", "", 0});
    Engine::Audio::SoundManager::AddClip({"authored", "", "", 0});
    auto* pickup = Object->AddComponent<PickupInteractionBehaviour>();
    auto gold = std::make_shared<PickableItemType>();
    gold->Sound = "coins";
    pickup->LoadFrom({gold, 3});
    auto* sound = Object->AddComponent<SoundEffectInteractionBehaviour>();
    // The behaviour's own sound list. The clip of the picked item takes its place: one sound is
    // played, and it is "coins".
    sound->OnEventSounds = {"authored"};
    Interact();
    Runtime.RunFrames(1);
    // Exactly one sound, so the authored clip was not played in addition. The size is asserted
    // before the first entry is read.
    ASSERT_EQ(Engine::Audio::SoundManager::Silent()->Played().size(), 1u);
    EXPECT_EQ(Engine::Audio::SoundManager::Silent()->Played()[0].Clip->Name, "coins");
}

TEST_F(GuardedBehavioursTest, ATutorialActionFiresAtSetUpAndOnEachInteractionOnceCompleted)
{
    // Completed before the set-up, so the action can fire there already and not only at the
    // interaction.
    TheTutorials.SetCompleted("FirstChest");
    auto* waiting = Object->AddComponent<TutorialCompletedBehaviour>();
    waiting->m_TutorialId = "FirstChest";
    int fired = 0;
    waiting->m_Action.AddListener([&fired] { ++fired; });
    Interact(); // set-up, then the interaction
    // One firing from Initialize and one from the interaction. The next interaction skips the
    // set-up and adds only one, giving 3.
    EXPECT_EQ(fired, 2);
    auto again = Target->InteractAsync();
    Runtime.Await(again);
    EXPECT_EQ(fired, 3);

    // Changed without a new set-up, so the id must be looked up again at each interaction. An id
    // that was never completed fires nothing and the count stays at 3.
    waiting->m_TutorialId = "Unknown";
    auto unknown = Target->InteractAsync();
    Runtime.Await(unknown);
    EXPECT_EQ(fired, 3);
}
