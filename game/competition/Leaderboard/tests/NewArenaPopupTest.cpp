/*
 * Shows the arena-change popup for a table of moves and checks its label, decoration, chest roll,
 * granted rewards, reward views and unlocked cards. The fixture builds a small popup template in
 * code and registers recording services: one notes which chest was asked for at which rank and
 * hands back fixed rewards, another logs the granted amounts. For each case the test sets the
 * chests and the remote switch, clears both records, shows the popup, compares, closes it and
 * checks that the grants did not change. The records and the reward configuration are shared by
 * the cases, so they must be set again before each showing.
 */
#include "game/Leaderboard/NewArenaPopup.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/CardWidgets/UnlocksPanel.h"
#include "game/Combat/Players/Hero.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RewardScreens/Views/CurrencyRewardPrefab.h"
#include "game/Rewards/ArenaRankRewardsConfig.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/RewardAmountClasses.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/CardUnlocking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NewArenaTesting
{
    using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
    using Scripts::Cards::CardType;
    using Scripts::Events::PlayerMovedArenaArgs;
    using Scripts::Runtime::Rewards::ArenaRankRewardsConfig;
    using Scripts::Runtime::Rewards::ZelvanRewardChest;
    using Scripts::Runtime::Screens::UnlocksPanel;
    using Scripts::Runtime::Screens::UsedCardPrefab;
    using Scripts::Runtime::Screens::Popups::NewArenaPopup;

    // Builds a reward whose amount serves as its identity: the grant log holds bare amounts, so
    // different numbers tell rewards apart and show their order.
    std::shared_ptr<IRewardAmount> Rolled(int32_t amount)
    {
        auto reward = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
        reward->SetAmount(amount);
        return reward;
    }

    // The template registration and the prefab table in the fixture must both use this address, or
    // the popup's reward view would not resolve to BuildRewardView.
    constexpr const char* RewardViewAddress = "test/rewards/CurrencyReward";

    // A reward view laid out at the width the shipped views have.
    Engine::SceneObject* BuildRewardView()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CurrencyReward");
        // The starting size of 450 differs from the 200 the test expects later, so the size checks
        // pass only if the popup resizes the view.
        root->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({450, 450});
        root->AddComponent<Scripts::Runtime::Screens::Rewards::CurrencyRewardPrefab>();
        return root;
    }

    // A card entry whose frame takes the card's colour; black until then.
    UsedCardPrefab* ItemTemplate(Engine::SceneObject* parent, const char* name)
    {
        Engine::SceneObject* item = Engine::SceneObject::Create(name, parent);
        item->AddComponent<Engine::UI::LayoutRect>();
        // The prototype is itself a child of the unlocks object, so it is switched off to stay out
        // of sight. An entry made from it has to be switched on, which UnlockedCards checks
        // through ActiveSelf.
        item->SetActive(false);
        auto* entry = item->AddComponent<UsedCardPrefab>();
        Engine::SceneObject* frame = Engine::SceneObject::Create("Frame", item);
        frame->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 1});
        // UnlockedCards reads the colour back through the first element of this list, so the frame
        // has to stay at the front.
        entry->ColorObjects.emplace_back(frame);
        return entry;
    }

    // Makes a card with an id and, where the card type accepts a rarity, a colour carried by that
    // rarity. A type without a fitting SetCardRarity still compiles, and its colour argument is
    // dropped. The check works because the expression depends on TCard; outside a template an
    // invalid expression in a requires clause is a compile error.
    template <typename TCard> std::shared_ptr<TCard> CardOf(int32_t id, Engine::Color colour)
    {
        auto card = std::make_shared<TCard>();
        card->SetId(id);
        auto rarity = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
        rarity->Color = colour;
        if constexpr (requires {
                          card->SetCardRarity(Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(rarity));
                      })
            card->SetCardRarity(Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(rarity));
        return card;
    }

    // Every kind through one service, which writes down each granted amount.
    class Grants final : public Scripts::Runtime::Rewards::IRewardAmountServiceFactory
    {
    public:
        ENGINE_DECLARE_BASES(Grants, IRewardAmountServiceFactory);

        // Writes into a list it does not own. The test clears that list through grants.Log between
        // cases, and the service goes on filling the same one.
        class Service final : public Scripts::Runtime::Rewards::IRewardAmountService
        {
        public:
            explicit Service(std::vector<int32_t>& log) : m_Log(log) {}
            void Claim(const IRewardAmount& reward) override { m_Log.push_back(reward.Amount()); }
            std::shared_ptr<IRewardAmount> GenerateIfNecessary(const std::shared_ptr<IRewardAmount>& amount) override
            {
                // Handing back the same object keeps the rolled amounts as they are, so 5 and 7
                // reach Claim unchanged.
                return amount;
            }

        private:
            std::vector<int32_t>& m_Log;
        };

        // The kind of reward is ignored, so amounts of different kinds end up in one log in the
        // order they were claimed.
        Scripts::Runtime::Rewards::IRewardAmountService* GetService(const IRewardAmount&) override
        {
            return &m_Service;
        }

        std::vector<int32_t> Log;

    private:
        Service m_Service{Log};
    };

    // Only the id is filled in, because it is what the roll recorder reports: the test gives 1 to
    // the standard chest and 2 to the B chest.
    std::shared_ptr<ZelvanRewardChest> Chest(int32_t id)
    {
        auto chest = std::make_shared<ZelvanRewardChest>();
        chest->Chest = std::make_shared<ZelvanRewardChest::RewardChest>();
        chest->Chest->Id = id;
        return chest;
    }

    class NewArenaPopupTest : public ::testing::Test
    {
    protected:
        // Runs after the members declared below have been built, so it can wire them together. The
        // configuration, the card lists and the services must be in place before the stack starts
        // at the end.
        NewArenaPopupTest()
        {
            arenas->_rankRewards = Engine::AssetLink<ArenaRankRewardsConfig>(rankRewards);
            arenas->_unlockConfig = Engine::AssetLink<Scripts::Cards::CardUnlocking>(unlocking);
            // The configuration gets a bare pointer, so the arenas member keeps the ownership and
            // has to live as long as the configuration is used.
            configuration.Arena = arenas.get();
            // The recorder hands these two rewards out for a rolled chest, which is why a rewarded
            // case expects the grant log to read exactly 5, 7.
            rolls.Rolled = {Rolled(5), Rolled(7)};
            // Arena 3 lists a spell, two units and a hero; arena 10 unlocks nothing.
            using Scripts::Cards::UnitCard;
            using Scripts::Cards::Spells::SpellCard;
            // The lists stand in the order units, spells, heroes, the same order the expected
            // cards use. Colours tell the cards apart: unit 1 is red, unit 2 green and spell 3
            // blue. The hero is given red as well, yet the table expects "none" for it.
            unlocking->RankUnlockCards = {Scripts::Cards::ArenaRankCards{
                3,
                {Scripts::Cards::UnitCardReference(CardOf<UnitCard>(1, Red)),
                 Scripts::Cards::UnitCardReference(CardOf<UnitCard>(2, Green))},
                {Scripts::Cards::Spells::SpellCardReference(CardOf<SpellCard>(3, Blue))},
                {External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference(
                    CardOf<External_Assets::HexCombat::Scripts::Core::Players::Hero>(4, Red))}}};
            Scripts::Runtime::Rewards::RegisterRewardAmountClasses();
            rewardViews = Engine::DataAsset::Create<Scripts::Runtime::Rewards::Views::RewardPrefabService>();
            Engine::TemplateRegistry::Register(RewardViewAddress, &BuildRewardView, true);
            // The key matches the class name of the reward that Rolled makes. A reward of another
            // class would have no view in this table.
            rewardViews->Prefabs = {{"CurrencyRewardAmount", Engine::AssetRef(RewardViewAddress)}};
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&configuration}, {&rolls}, {&remote}, {&grants}});
            // The builder captures the fixture and reads rewardViews when it runs, not when it is
            // registered. The field must therefore be filled before a popup is built, and the
            // fixture must outlive the stack's use of the builder.
            stack.RegisterTemplate<NewArenaPopup>(
                "test/NewArenaPopup",
                [this]
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("NewArenaPopup");
                    auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
                    rect->SetAnchorMin({0, 0});
                    rect->SetAnchorMax({1, 1});
                    auto* popup = root->AddComponent<NewArenaPopup>();
                    popup->m_IsTransparentScreen = true;
                    popup->MoveLabbel = Engine::SceneObject::Create("Label", root)->AddComponent<Engine::UI::Text>();
                    popup->RewardArea = Engine::SceneObject::Create("Rewards", root);
                    // The panel sits inside the reward area, so switching the area off hides the
                    // reward views along with it.
                    popup->RewardPanel = Engine::SceneObject::Create("RewardPanel", popup->RewardArea.Get());
                    popup->RewardPrefabs = rewardViews;
                    popup->NewArenaDecoration = Engine::SceneObject::Create("Decoration", root);
                    Engine::SceneObject* unlocks = Engine::SceneObject::Create("Unlocks", root);
                    auto* panel = unlocks->AddComponent<UnlocksPanel>();
                    panel->PanelContent = Engine::SceneObject::Create("Cards", unlocks);
                    // The three object names are part of the test: UnlockedCards reports the name
                    // of each entry's object, and the table expects texts such as "blue from
                    // Spell".
                    panel->Prefab = ItemTemplate(unlocks, "Unit");
                    panel->SpellPrefab = ItemTemplate(unlocks, "Spell");
                    panel->HeroPrefab = ItemTemplate(unlocks, "Hero");
                    popup->UnlocksPanel = panel;
                    return root;
                });
            stack.Start(context, runtime);
        }
        // Stopping in the destructor body matters because the members still exist there. The
        // configuration, the recorders and the remote settings are declared after the stack, so
        // they are destroyed before it.
        ~NewArenaPopupTest() override { stack.Stop(); }

        // Gives null when the popup is not on the stack, so the test uses it both to fetch the
        // open popup and to confirm that it has closed.
        NewArenaPopup* Shown() const { return stack.holder->GetOnStack<NewArenaPopup>(true); }

        static constexpr Engine::Color Red{1, 0, 0, 1};
        static constexpr Engine::Color Green{0, 1, 0, 1};
        static constexpr Engine::Color Blue{0, 0, 1, 1};

        // The test swaps the chests through this pointer after the arena configuration has been
        // linked to it, so the link has to refer to this same object and not to a copy.
        std::shared_ptr<ArenaRankRewardsConfig> rankRewards = std::make_shared<ArenaRankRewardsConfig>();
        std::shared_ptr<Scripts::Cards::CardUnlocking> unlocking = std::make_shared<Scripts::Cards::CardUnlocking>();
        std::shared_ptr<Scripts::Runtime::Rewards::Views::RewardPrefabService> rewardViews;
        std::shared_ptr<Scripts::Runtime::Configuration::ArenaConfiguration> arenas =
            std::make_shared<Scripts::Runtime::Configuration::ArenaConfiguration>();
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        Scripts::Testing::TestScreenStack stack;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::ChestRollsRecorder rolls;
        Scripts::Testing::FakeRemoteConfig remote;
        Grants grants;
    };

    namespace
    {
        // "<frame colour> from <template>" of each unlocked card shown, in order.
        std::vector<std::string> UnlockedCards(const NewArenaPopup& popup)
        {
            std::vector<std::string> shown;
            const UnlocksPanel* panel = popup.UnlocksPanel.Get();
            for (const auto& held : panel->Instances())
            {
                const UsedCardPrefab* item = held.Get();
                // Empty handles and switched-off entries are skipped, so entries left over from an
                // earlier showing do not count as long as they are inactive.
                if (item == nullptr || !item->Owner()->ActiveSelf())
                    continue;
                const Engine::Color frame = item->ColorObjects.front().GetColor();
                // The first channel above one half decides. The spell's frame (0, 0, 1) fails the
                // red and green tests and gives "blue", while an untouched black frame passes none
                // of them and gives "none". A colour with several high channels would be named
                // after the first, so the cards use pure ones.
                const char* colour = frame.r > 0.5f   ? "red"
                                     : frame.g > 0.5f ? "green"
                                     : frame.b > 0.5f ? "blue"
                                                      : "none";
                shown.push_back(std::string(colour) + " from " + item->Owner()->Name());
            }
            return shown;
        }

        // One popup type is shown and closed once per case on the same stack, so a case also fails
        // when something of the previous showing is left behind.
        TEST_F(NewArenaPopupTest, EachMoveShowsItsLabelAndGrantsANewArenasChestOnceBeforeShowing)
        {
            using ::testing::ElementsAre;
            using ::testing::ElementsAreArray;
            // ChestB says whether a second chest is configured and ABOn whether the remote switch
            // is on. Rolled does more than name the expected roll: whether it is empty also
            // decides if the reward area and the unlocks panel should be visible and if 5 and 7
            // should be granted.
            struct Case
            {
                const char* Name;
                PlayerMovedArenaArgs Move;
                bool ChestB, ABOn;
                const char* Label;
                bool Decoration;
                std::vector<std::pair<int32_t, int32_t>> Rolled; // chest id, rank
                std::vector<std::string> Unlocked;
            };
            auto move = [](int32_t current, int32_t to, bool isNew, bool finished)
            {
                PlayerMovedArenaArgs args;
                args.Current = current;
                args.MovedTo = to;
                args.IsNewArena = isNew;
                args.Finished = finished;
                return args;
            };
            // Units, then spells, then heroes, each kind from its own template; the hero in no
            // colour of its own.
            const std::vector<std::string> arena3 = {"red from Unit", "green from Unit", "blue from Spell",
                                                     "none from Hero"};
            // Staying at or falling below the old rank reads as dropped, even when the move is
            // flagged as new, and rolls nothing. A finished move shows the finished label whether
            // new or seen, but only the new one rolls. The rank passed to the roll is the arena
            // moved to, as in {1, 10} for the move from 9 to 10. Chest 2 is rolled only when it is
            // configured and the switch is on; with just one of the two, chest 1 is used.
            const Case cases[] = {
                {"the same rank counts as dropped",
                 move(3, 3, true, false),
                 false,
                 false,
                 "Info/Arena_Dropped",
                 false,
                 {},
                 {}},
                {"dropped", move(4, 3, false, false), false, false, "Info/Arena_Dropped", false, {}, {}},
                {"a new arena, not the last", move(2, 3, true, false), false, false, " ", true, {{1, 3}}, arena3},
                {"past the last arena, new, without unlocks",
                 move(9, 10, true, true),
                 false,
                 false,
                 "Info/arena_finished",
                 false,
                 {{1, 10}},
                 {}},
                {"past the last arena, seen before",
                 move(9, 10, false, true),
                 false,
                 false,
                 "Info/arena_finished",
                 false,
                 {},
                 {}},
                {"risen into a seen arena", move(2, 3, false, false), false, false, "Info/Arena_Raised", false, {}, {}},
                {"the B chest, switched on and set", move(2, 3, true, false), true, true, " ", true, {{2, 3}}, arena3},
                {"the B chest set but switched off", move(2, 3, true, false), true, false, " ", true, {{1, 3}}, arena3},
                {"switched on without a B chest", move(2, 3, true, false), false, true, " ", true, {{1, 3}}, arena3},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Name);
                // Both links are set for each case, since the configuration is shared; otherwise
                // the B chest of one case would still be there in the next. Without a B chest the
                // link is left empty.
                rankRewards->ArenaChest = Engine::AssetLink<ZelvanRewardChest>(Chest(1));
                rankRewards->ArenaChestB =
                    c.ChestB ? Engine::AssetLink<ZelvanRewardChest>(Chest(2)) : Engine::AssetLink<ZelvanRewardChest>();
                remote.Record.ArenaChestABTestEnabled = c.ABOn;
                // Both records only grow, so without clearing them a second rewarded case would
                // find 5, 7, 5, 7 in the log.
                rolls.Asked.clear();
                grants.Log.clear();

                runtime.Await(stack.holder->Show(NewArenaPopup::ID, c.Move, true)->WaitForShow());
                NewArenaPopup* popup = Shown();
                ASSERT_NE(popup, nullptr);
                EXPECT_EQ(popup->MoveLabbel->GetText(), c.Label);
                EXPECT_EQ(popup->NewArenaDecoration->ActiveSelf(), c.Decoration);
                EXPECT_EQ(popup->RewardArea->ActiveSelf(), !c.Rolled.empty());
                // Visibility follows the chest and not the card list: the new move to arena 10
                // expects the unlocks panel to be on although it has no cards to show.
                EXPECT_EQ(popup->UnlocksPanel->Owner()->ActiveSelf(), !c.Rolled.empty());
                // The whole list is compared, so a second roll for the same move fails as surely
                // as a wrong chest or rank.
                EXPECT_THAT(rolls.Asked, ElementsAreArray(c.Rolled));
                const std::vector<int32_t> granted =
                    c.Rolled.empty() ? std::vector<int32_t>{} : std::vector<int32_t>{5, 7};
                EXPECT_EQ(popup->Rewards().size(), granted.size());
                EXPECT_THAT(grants.Log, ElementsAreArray(granted)) << "granted before the player touches anything";

                // One view per reward, under the reward panel, each 200 x 200 at scale one.
                const Engine::Transform* rewardPanel = popup->RewardPanel->GetTransform();
                // Destruction can be pending for a while, and such a child still hangs under the
                // panel. Counting only the others keeps views already given up by an earlier
                // showing from failing the check: two pending and two fresh children give 2.
                size_t held = 0;
                for (size_t at = 0; at < rewardPanel->ChildCount(); ++at)
                    held += rewardPanel->GetChild(at)->Owner()->IsDestroyPending() ? 0 : 1;
                EXPECT_EQ(held, granted.size()) << "no view is left from an earlier showing";
                ASSERT_EQ(popup->RewardViews().size(), granted.size());
                for (size_t at = 0; at < granted.size(); ++at)
                {
                    const auto* view = popup->RewardViews()[at].Get();
                    ASSERT_NE(view, nullptr);
                    EXPECT_EQ(view->Owner()->GetTransform()->Parent(), popup->RewardPanel->GetTransform());
                    EXPECT_TRUE(view->Owner()->ActiveSelf());
                    // Views and rewards are matched by index, so this also fixes the order in
                    // which the views are made.
                    EXPECT_EQ(view->Reward(), popup->Rewards()[at]);
                    const auto* rect = view->Owner()->GetComponent<Engine::UI::LayoutRect>();
                    EXPECT_FLOAT_EQ(rect->SizeDelta().x, NewArenaPopup::RewardViewSize);
                    EXPECT_FLOAT_EQ(rect->SizeDelta().y, NewArenaPopup::RewardViewSize);
                    // With the scale still at one, the step from 450 to 200 must come from the
                    // size itself and not from shrinking the object.
                    EXPECT_FLOAT_EQ(view->Owner()->GetTransform()->LocalScale().x, 1.0f);
                }
                // The size checks compare with the constant, so they would follow a changed value.
                // This line pins the number itself.
                EXPECT_EQ(NewArenaPopup::RewardViewSize, 200.0f);
                EXPECT_THAT(UnlockedCards(*popup), ElementsAreArray(c.Unlocked));

                runtime.Await(stack.holder->Close(NewArenaPopup::ID)->WaitForFinish());
                // The extra frames give late work after closing a chance to run, so a delayed
                // second grant would show up in the log below.
                runtime.RunFrames(30);
                EXPECT_EQ(Shown(), nullptr);
                EXPECT_THAT(grants.Log, ElementsAreArray(granted)) << "closing grants nothing more";
            }
        }
    } // namespace
} // namespace NewArenaTesting
