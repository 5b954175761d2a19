// The map gates: the quest gate's count and opening, the VIP gate's popups and payment, and the
// promotion gate's discovery by the hero.
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Layers.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Interaction/IPingable.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/PickupResult.h"
#include "game/Map/Data/MapData.h"
#include "game/Map/MapInstance.h"
#include "game/MapGates/GatePopups.h"
#include "game/MapGates/PromotionGateBehaviour.h"
#include "game/MapGates/QuestGateBehaviour.h"
#include "game/MapGates/VipGateBehaviour.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::Interaction;
    using namespace Scripts::Runtime::Interaction::Behaviours;
    using Scripts::Runtime::Screens::Popups::CurrencyConfirmPopup;
    using Scripts::Runtime::Screens::Popups::PremiumGatePopup;
    using Scripts::Runtime::Screens::Popups::VipGatePopup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Term = Korvel::Framework::Localization::LocalizedTermId;
    using Channels = Scripts::Runtime::Events::ChannelId::Map;

    // The gate object as the pipeline sees it: counts the interactions it was asked to start.
    class GateObject final : public IInteractable
    {
    public:
        const std::string& Name() const override { return m_Name; }
        Engine::Vector3 InteractionPoint() const override { return {}; }
        Engine::Vector3 WorldPosition() const override { return {}; }
        float InteractionRadius() const override { return 1; }
        // Only counts the call. The quest tests run the gate's logic themselves through
        // OnInteraction, so Started rises only when the gate asks for an interaction of its own.
        void Interact() override { ++Started; }
        Engine::Task<std::shared_ptr<InteractionResultsCollection>> InteractAsync() override { co_return nullptr; }
        int Started = 0;

    private:
        std::string m_Name = "QuestGate";
    };

    // Sits on the same scene object as the gate and counts how often the gate draws attention to
    // itself. A refused tap shows up as one ping, an opening as none.
    class Shaker final : public Engine::Behaviour<Shaker>, public IPingable
    {
    public:
        void Ping() override { ++Pings; }
        int Pings = 0;
    };

    // Shared base for the three gate types: it registers the popup templates and fake services and
    // creates the gold currency. A derived fixture's constructor runs after this one, so it can
    // already use context, gold and the started stack.
    class GatesTest : public ::testing::Test
    {
    protected:
        GatesTest()
        {
            stack.RegisterTemplate<CurrencyConfirmPopup>(CurrencyConfirmPopup::TemplateAddress,
                                                         &CurrencyConfirmPopup::BuildTemplate);
            stack.RegisterTemplate<VipGatePopup>(VipGatePopup::TemplateAddress, &VipGatePopup::BuildTemplate);
            stack.RegisterTemplate<PremiumGatePopup>(PremiumGatePopup::TemplateAddress,
                                                     &PremiumGatePopup::BuildTemplate);
            // The locator gets the stack's holder before it is registered, so whoever resolves it
            // finds the same holder the tests wait on for popups.
            locator.Holder = stack.holder;
            // The services are registered by address and stay owned by the fixture, so a test can
            // still change wallet, remote or maps after a gate has been initialized.
            context.DependencyManager().Register(std::vector<Descriptor>{{&locator}, {&wallet}, {&remote}, {&maps}});
            stack.Start(context, runtime);
            gold = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            gold->SetName("Gold");
            // Id 1 is the key under which the VIP tests set and read wallet.Balances, and it
            // returns as the currency id in the wallet's log.
            gold->SetId(1);
        }
        // Runs while the members of this class are still alive, but after those of a derived
        // fixture are gone.
        ~GatesTest() override { stack.Stop(); }

        // Runs the fixture's runtime until the popup is there. The result can be null, so callers
        // check it before they click.
        template <typename TPopup> TPopup* WaitForPopup() { return stack.WaitForPopup<TPopup>(runtime); }

        // Declared first and therefore destroyed last, after the services and the stack that are
        // used with it.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::FakeRemoteConfig remote;
        Scripts::Testing::MapServiceStub maps;
        Scripts::Testing::TestScreenStack stack;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gold;
    };

    // A gate that waits for three objects, 211, 212 and 213. Tests first call Load to set the
    // starting count, then Exhaust to use up further objects, and read the result from the count
    // text, Started and Pings.
    class QuestGateTest : public GatesTest
    {
    protected:
        QuestGateTest()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("QuestGate", runtime.MainScene());
            shaker = object->AddComponent<Shaker>();
            gate = object->AddComponent<QuestGateBehaviour>();
            count = Engine::SceneObject::Create("Count", object)->AddComponent<Engine::UI::Text>();
            gate->m_QuestCountText = count;
            for (int32_t id : {211, 212, 213})
            {
                auto* quest = Engine::SceneObject::Create("Quest" + std::to_string(id), runtime.MainScene())
                                  ->AddComponent<MapInteractableObject>();
                // The same id appears in the active list given to Load and in the messages sent by
                // Exhaust; that is how a report is matched to an object.
                quest->SetId(id);
                quests.push_back(quest);
                gate->m_QuestInteractables.emplace_back(quest);
            }
            // The text and the object list are filled in before this call, and Load publishes its
            // message only after it, when the gate is already set up.
            gate->Initialize(context);
            gate->Setup(&gateObject);
        }

        // A map load with these objects still active.
        void Load(std::vector<int32_t> active)
        {
            // An object of the gate that is missing from this list counts as used up: with {212,
            // 213} active, the count starts at 1/3.
            record.ActiveInteractables = std::move(active);
            Scripts::Runtime::Map::MapState state;
            // The state only points at record, so record has to outlive the map instance. It is
            // declared before instance and is thus destroyed after it.
            state.Data = &record;
            instance = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
            // Set before the message goes out, so a listener that asks the map service gets the
            // same instance the message carries.
            maps.Current = instance.get();
            Korvel::Framework::Core::Messages::Publish(Channels::MAP_LOADED, 2, instance.get());
        }

        // Needs no gate: the report goes out on the shared message channel, as a report about any
        // object would, and the gate has to pick out its own ids.
        static void Exhaust(int32_t id)
        {
            Korvel::Framework::Core::Messages::Publish(Channels::EXHAUST_INTERACTABLE, id);
        }

        // Runs one interaction to its end and tells an open gate from a closed one by the result
        // type: a PickupResult means open. A closed gate still has to return a result that is not
        // null and not cancelled.
        bool Opens()
        {
            auto result = runtime.Await(gate->OnInteraction(&gateObject));
            EXPECT_FALSE(result->WasCancelled());
            return std::dynamic_pointer_cast<PickupResult>(result) != nullptr;
        }

        QuestGateBehaviour* gate = nullptr;
        Shaker* shaker = nullptr;
        Engine::UI::Text* count = nullptr;
        std::vector<MapInteractableObject*> quests;
        GateObject gateObject;
        Scripts::Runtime::Map::Data::MapData record;
        std::unique_ptr<Scripts::Runtime::Map::MapInstance> instance;
    };
} // namespace

TEST_F(QuestGateTest, AnObjectDestroyedBeforeTheLoadCountsAndATapOnTheClosedGateOnlyDrawsAttention)
{
    // Quest 211 is gone before the map loads, so the gate holds a link to a destroyed object and
    // has to count it from its absence in the active list: 3 objects less 2 active gives 1/3.
    Engine::DestroyNow(quests[0]->Owner());
    Load({212, 213});
    EXPECT_EQ(count->GetText(), "1/3");
    EXPECT_FALSE(gate->IsQuestComplete());
    EXPECT_FALSE(Opens());
    EXPECT_EQ(shaker->Pings, 1);
}

TEST_F(QuestGateTest, TheThirdUsedUpObjectOpensTheGateWithoutATap)
{
    Load({211, 212, 213});
    EXPECT_EQ(count->GetText(), "0/3");
    Exhaust(211);
    Exhaust(212);
    EXPECT_EQ(count->GetText(), "2/3");
    // Two of three is not enough; the gate may ask for its interaction only when the last object
    // is used up.
    EXPECT_EQ(gateObject.Started, 0);
    Exhaust(213);
    EXPECT_EQ(count->GetText(), "3/3");
    EXPECT_EQ(gateObject.Started, 1) << "the gate starts its own interaction";
    // Started only shows that the gate asked; this call checks that the interaction then really
    // yields the pickup.
    EXPECT_TRUE(Opens());
    EXPECT_EQ(shaker->Pings, 0);
}

// Each object counts once: one reported used up twice, or counted at the load already, or one
// that is not among the gate's objects, leaves the count where it was.
TEST_F(QuestGateTest, AnObjectUsedUpAgainCannotCarryTheCountFurther)
{
    Load({212, 213});
    EXPECT_EQ(count->GetText(), "1/3");
    // 211 was counted at the load, the first 212 raises the count to 2, the second 212 changes
    // nothing and 99 is not in the list. A plain tally of messages would reach 1 + 4 = 5 and open
    // the gate.
    for (int32_t id : {211, 212, 212, 99})
        Exhaust(id);
    EXPECT_EQ(count->GetText(), "2/3");
    EXPECT_EQ(gateObject.Started, 0) << "not open before the last object is used up";
    EXPECT_FALSE(Opens());
    Exhaust(213);
    EXPECT_EQ(count->GetText(), "3/3");
    EXPECT_EQ(gateObject.Started, 1);
    // A late repeat after the opening must not start the interaction a second time.
    Exhaust(213);
    EXPECT_EQ(gateObject.Started, 1);
}

namespace
{
    // A gate that costs 50 gold, with 80 in the wallet, so one purchase leaves 30. Each test picks
    // the popup through Start.
    class VipGateTest : public GatesTest
    {
    protected:
        VipGateTest()
        {
            gate = Engine::SceneObject::Create("VipGate", runtime.MainScene())->AddComponent<VipGateBehaviour>();
            gate->m_Cost = {{Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold), 50}};
            gate->m_CaptionTerm = Term("Map2/Vip_gate_caption", "Open the gate");
            gate->m_DescriptionTerm = Term("Map2/Vip_gate_description", "Two chests wait behind it.");
            wallet.Balances[1] = 80;
        }

        // Kept out of the constructor because both switches have to be set before Initialize. One
        // comes from the remote config, the other is a field of the gate.
        void Start(bool preview, bool premium)
        {
            remote.Record.UseVipGateWithPreview = preview;
            gate->m_PremiumZoneGateVariant = premium;
            gate->Initialize(context);
        }

        VipGateBehaviour* gate = nullptr;
    };
} // namespace

TEST_F(VipGateTest, ThePlainGateAsksWithItsOwnTextsAndSpendsThePriceForTheGate)
{
    Start(false, false);
    // The task stays unfinished while the popup is open, so the test keeps it, answers the popup
    // and only then awaits it.
    auto running = gate->OnInteraction(nullptr);
    CurrencyConfirmPopup* popup = WaitForPopup<CurrencyConfirmPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Data().OverrideTexts);
    EXPECT_FALSE(popup->Data().DisplayCurrentCurrency);
    // Compared with the term's translation rather than a literal, so the check holds whichever
    // text the term resolves to.
    EXPECT_EQ(popup->Data().Caption, gate->m_CaptionTerm.GetTranslation());
    EXPECT_EQ(popup->Data().Description, gate->m_DescriptionTerm.GetTranslation());
    ASSERT_EQ(popup->Data().Cost.size(), 1u);
    EXPECT_EQ(popup->Data().Cost[0].Value, 50);
    popup->ConfirmClick();
    auto result = runtime.Await(running);
    EXPECT_NE(std::dynamic_pointer_cast<PickupResult>(result), nullptr);
    EXPECT_EQ(wallet.Balances[1], 30);
    ASSERT_EQ(wallet.Log.size(), 1u);
    // Spending is logged as a negative amount: -50 of currency 1. The single entry also shows that
    // the price was taken once.
    EXPECT_EQ(wallet.Log[0], (Scripts::Testing::FakeWallet::Entry{"gate_unlock", "<none>", 1, -50}));
}

// Whichever popup the gate asks with, closing it spends nothing and the gate stays.
TEST_F(VipGateTest, ClosingTheGatePopupSpendsNothing)
{
    struct Case
    {
        bool Preview;
        bool Premium;
        const char* Popup;
    };
    // The last row sets both switches and expects the premium popup, so the premium variant wins
    // over the preview setting.
    for (const Case& each : {Case{false, false, "CurrencyConfirmPopup"}, Case{true, false, "VipGatePopup"},
                             Case{false, true, "PremiumGatePopup"}, Case{true, true, "PremiumGatePopup"}})
    {
        SCOPED_TRACE(each.Popup);
        Start(each.Preview, each.Premium);
        auto running = gate->OnInteraction(nullptr);
        std::string shown;
        // Waits only for the popup type that the switches call for; a null pointer falls through
        // to the next branch. If no popup turns up, shown stays empty and the comparison below
        // fails.
        if (auto* plain = each.Preview || each.Premium ? nullptr : WaitForPopup<CurrencyConfirmPopup>())
        {
            shown = "CurrencyConfirmPopup";
            plain->CloseClick();
        }
        else if (auto* premium = each.Premium ? WaitForPopup<PremiumGatePopup>() : nullptr)
        {
            shown = "PremiumGatePopup";
            EXPECT_EQ(premium->Data().Cost.size(), 1u);
            premium->CloseClick();
        }
        else if (auto* vip = WaitForPopup<VipGatePopup>())
        {
            shown = "VipGatePopup";
            vip->CloseClick();
        }
        EXPECT_EQ(shown, each.Popup);
        auto result = runtime.Await(running);
        ASSERT_NE(result, nullptr);
        // Closing the popup counts as a finished interaction, not a cancelled one; only the
        // missing PickupResult tells that the gate stays.
        EXPECT_FALSE(result->WasCancelled());
        EXPECT_EQ(std::dynamic_pointer_cast<PickupResult>(result), nullptr);
        EXPECT_EQ(wallet.Balances[1], 80);
        EXPECT_TRUE(wallet.Log.empty());
        // All four cases share one gate and one screen stack, so some frames pass before the next
        // popup is asked for.
        runtime.RunFrames(2);
    }
}

TEST_F(VipGateTest, ThePreviewPopupConfirmsOnlyAPlayerWhoCanPay)
{
    Start(true, false);
    // 20 is less than the price of 50, so the first click must leave the popup open and the
    // interaction pending.
    wallet.Balances[1] = 20;
    auto running = gate->OnInteraction(nullptr);
    VipGatePopup* popup = WaitForPopup<VipGatePopup>();
    ASSERT_NE(popup, nullptr);
    popup->BuyClick();
    EXPECT_TRUE(popup->IsScreenOnStack()) << "a player short of gold is sent to the shop instead";
    // The balance changes while the popup is open, so the second click has to read it afresh: 60 -
    // 50 leaves 10.
    wallet.Balances[1] = 60;
    popup->BuyClick();
    auto result = runtime.Await(running);
    EXPECT_NE(std::dynamic_pointer_cast<PickupResult>(result), nullptr);
    EXPECT_EQ(wallet.Balances[1], 10);
}

namespace
{
    using Scripts::Cards::MapPromotionData;
    using Scripts::Runtime::Map::DungeonState;

    // Knows a single promotion and records which ids were reported as met. Apart from the lookup
    // by id and that report, its methods return empty values or do nothing.
    class FakePromotions final : public Scripts::Cards::IMapPromotionService
    {
    public:
        ENGINE_DECLARE_BASES(FakePromotions, Scripts::Cards::IMapPromotionService);
        std::string GetPromotionLocation(const Scripts::Cards::UnitCard&) override { return ""; }
        std::string GetPromotionLocation(int32_t) override { return ""; }
        std::string GetDungeonEnterScreenCaption(int32_t) override { return ""; }
        std::string GetDungeonLocationCaption(int32_t) override { return ""; }
        std::optional<std::vector<MapPromotionData*>> GetPromotions(Scripts::Runtime::Map::DungeonClass) override
        {
            return std::nullopt;
        }
        const std::vector<MapPromotionData>& GetAllMapPromotions() override { return All; }
        // Hands out a pointer to the fake's own record, so a state set by the test is what the
        // gate sees on its next lookup.
        MapPromotionData* GetMapPromotion(int32_t id) override { return id == Promotion.ID ? &Promotion : nullptr; }
        void SetMapPromotionMet(int32_t id) override
        {
            Met.push_back(id);
            // Moves the promotion out of Inaccessible, so a further contact would no longer find
            // it unknown.
            Promotion.State = DungeonState::Locked;
        }
        bool UnlockMapPromotionGate(int32_t) override { return false; }
        void MapPromotionFinished(int32_t) override {}
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> GetRewardPreview(
            int32_t) override
        {
            return {};
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t) override
        {
            return {};
        }
        void RewardWasClaimed(int32_t) override {}

        MapPromotionData Promotion{5, DungeonState::Inaccessible, false, nullptr};
        std::vector<MapPromotionData> All;
        std::vector<int32_t> Met;
    };
} // namespace

// Only the hero's body makes the promotion known, and only while it is still unknown.
TEST_F(GatesTest, APromotionGateIsMetByThePlayersContactOnlyWhileInaccessible)
{
    FakePromotions promotions;
    context.DependencyManager().Register(std::vector<Descriptor>{{&promotions}});
    // The layer names the game loads at its start.
    struct ShippedLayers
    {
        ShippedLayers() { Engine::World2D::Layers::Load(std::string(ZELVAN_SOURCE_DIR) + "/content/platform.json"); }
        // Runs on every way out of the test, a failed ASSERT included, so the loaded layer names
        // do not carry over into other tests.
        ~ShippedLayers() { Engine::World2D::Layers::Reset(); }
    } layers;
    const int player = Engine::World2D::Layers::NameToLayer("Player");
    // A negative number would mean the name was not found, and the cases below would then put
    // bodies on a layer that does not exist.
    ASSERT_GE(player, 0);
    struct Case
    {
        DungeonState State;
        int Layer;
        bool Met;
    };
    // Only the first row reports a meeting. The second changes just the layer, the last two just
    // the state, so each condition is tested by itself. Layer 0 stands for a body other than the
    // hero, which holds as long as Player has another number.
    for (const Case& each : {Case{DungeonState::Inaccessible, player, true}, Case{DungeonState::Inaccessible, 0, false},
                             Case{DungeonState::Locked, player, false}, Case{DungeonState::Unlocked, player, false}})
    {
        // Set anew for each case, because a reported meeting leaves the promotion Locked.
        promotions.Promotion.State = each.State;
        promotions.Met.clear();
        auto* gate =
            Engine::SceneObject::Create("PromotionGate", runtime.MainScene())->AddComponent<PromotionGateBehaviour>();
        // Has to equal the id of the fake's promotion; for any other id GetMapPromotion returns
        // null.
        gate->MapPromotionId = 5;
        gate->Initialize(context);
        Engine::SceneObject* body = Engine::SceneObject::Create("Body", runtime.MainScene());
        body->SetLayer(each.Layer);
        auto* collider = body->AddComponent<Engine::World2D::BoxCollider2D>();
        // The contact is passed in directly, so the case depends on the body's layer and not on
        // positions or a physics step.
        gate->OnTriggerEnter2D(*collider);
        EXPECT_EQ(promotions.Met.size(), each.Met ? 1u : 0u)
            << "state " << static_cast<int>(each.State) << ", layer " << each.Layer;
    }
}
