// The chest reward popup on a real screen stack: what it grants, which detail panel each reward
// kind gets, when doubling is offered and what it grants, and when the popup may close.
#include "game/Popups/ChestRewardPopup.h"
#include "game/Popups/ChestRewardPopupTemplate.h"

#include "PopupsTestSupport.h"
#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FixedRewardAmount.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/RewardScreens/Details/RewardDetailEffects.h"
#include "game/Rewards/ChestRewardAmount.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/PerkRewardAmount.h"
#include "game/Rewards/ProfileAvatarRewardAmount.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Runtime/AdEventRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Named: the screen stack's loading coroutines are instantiated for it.
namespace ChestRewardPopupTesting
{
    // A screen that hides the popup while it is shown over it.
    class Cover final : public Korvel::Framework::Screens::ScreenView<Cover>
    {
    };
} // namespace ChestRewardPopupTesting

namespace
{
    using ChestRewardPopupTesting::Cover;
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
    using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    using Scripts::Runtime::Screens::Popups::ChestRewardScreenData;
    using Json = Engine::Reflect::Json::Any;
    using RewardList = std::vector<std::shared_ptr<IRewardAmount>>;

    // Stands in for the ad service. It records the placement of each rewarded request and holds
    // its callback until the test calls Answer, so a test can look at the popup while an ad is
    // pending. The other ad kinds do nothing.
    class Ads final : public Scripts::Runtime::IAdEventRequest
    {
    public:
        ENGINE_DECLARE_BASES(Ads, IAdEventRequest);
        void ShowInterestial(std::string, std::vector<std::any>) override {}
        void ShowRewarded(std::function<void(bool)> callback, std::string source, std::vector<std::any>) override
        {
            Placements.push_back(std::move(source));
            // There is room for one callback, so a second request before Answer would replace the
            // first. Placements would still show both.
            Pending = std::move(callback);
        }
        void ShowBaner(std::string, std::vector<std::any>) override {}
        void ShowOfferwall(Scripts::Runtime::OfferwallType, std::string, std::vector<std::any>) override {}
        void GetOfferWallCredits(std::function<void(int64_t, int64_t)>, std::string, std::vector<std::any>) override {}
        bool IsOfferWallReady(Scripts::Runtime::OfferwallType) const override { return false; }
        bool IsRewardedReady() const override
        {
            // Counts the question whatever the answer, which lets a test tell "asked and refused"
            // from "never asked".
            ++ReadyAsked;
            return Ready;
        }
        // Answers the pending request.
        void Answer(bool rewarded)
        {
            // The callback is taken out and the slot cleared before the call, so a callback that
            // requests another ad can store its own without it being wiped afterwards. The
            // explicit null is needed because a moved-from std::function is left in an unspecified
            // state.
            auto callback = std::move(Pending);
            Pending = nullptr;
            if (callback)
                callback(rewarded);
        }

        bool Ready = true;
        // Mutable because the const IsRewardedReady counts in it.
        mutable int ReadyAsked = 0;
        std::vector<std::string> Placements;
        std::function<void(bool)> Pending;
    };

    // An amount that doubling leaves alone.
    class Kept final : public IRewardAmount
    {
    public:
        explicit Kept(int32_t amount) : m_Amount(amount) {}
        int32_t Amount() const override { return m_Amount; }
        void SetAmount(int32_t amount) override { m_Amount = amount; }
        // This answer is what sets the type apart: its amount can be set like another's, but it
        // never makes a showing worth doubling.
        bool IsIncreasable() const override { return false; }

    private:
        int32_t m_Amount;
    };

    // Every kind through one service, which remembers each grant with the amount it had.
    class Grants final : public Scripts::Runtime::Rewards::IRewardAmountServiceFactory
    {
    public:
        ENGINE_DECLARE_BASES(Grants, IRewardAmountServiceFactory);

        // Equality compares the reward's address as well as its amount, so two rewards of equal
        // amount are still told apart. The pointer does not own the reward; a test that compares
        // it keeps the reward alive itself.
        struct Grant
        {
            const IRewardAmount* Reward;
            // A copy taken at the time of the claim. It stays at 50 in the log even after doubling
            // raises the reward itself to 100.
            int32_t Amount;
            bool operator==(const Grant&) const = default;
        };

        class Service final : public Scripts::Runtime::Rewards::IRewardAmountService
        {
        public:
            explicit Service(std::vector<Grant>& log) : m_Log(log) {}
            void Claim(const IRewardAmount& reward) override { m_Log.push_back({&reward, reward.Amount()}); }
            // Hands back the very same object, so the addresses in the log can be compared with
            // those the test put into the record.
            std::shared_ptr<IRewardAmount> GenerateIfNecessary(const std::shared_ptr<IRewardAmount>& amount) override
            {
                return amount;
            }

        private:
            std::vector<Grant>& m_Log;
        };

        Scripts::Runtime::Rewards::IRewardAmountService* GetService(const IRewardAmount&) override
        {
            return &m_Service;
        }

        // Declared ahead of the service, which keeps a reference to it: members are built in this
        // order and destroyed in reverse, so the log exists for the service's whole life.
        std::vector<Grant> Log;

    private:
        Service m_Service{Log};
    };

    class ChestRewardPopupTest : public ::testing::Test
    {
    protected:
        ChestRewardPopupTest()
        {
            // The two addresses are the ones the currency settings below name as Gold and
            // CompetitionsScorePoints. The ids differ so that the popup can tell competition
            // points from ordinary currency.
            for (auto [id, address] : {std::pair{1, "test/Gold"}, std::pair{2, "test/Points"}})
            {
                auto currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
                currency->SetId(id);
                Engine::Catalog::Current().Add(address, currency);
            }
            stack.RegisterTemplate<ChestRewardPopup>(ChestRewardPopup::TemplateAddress,
                                                     &Scripts::Runtime::Screens::Popups::BuildChestRewardPopup);
            // A bare full-size screen with no content, registered so that a test can put something
            // over the popup and take it away again.
            stack.RegisterTemplate<Cover>("test/Cover",
                                          []
                                          {
                                              Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Cover");
                                              Stretch(root);
                                              root->AddComponent<Cover>();
                                              return root;
                                          });
            // Both services are registered by address before the stack starts. They are members of
            // the fixture, so they are still alive when the destructor stops the stack.
            context.DependencyManager().Register(&grants);
            context.DependencyManager().Register(&ads);
            stack.Start(context, runtime);
        }
        ~ChestRewardPopupTest() override { stack.Stop(); }

        static void Stretch(Engine::SceneObject* object)
        {
            // Anchors at opposite corners of the parent make the rectangle follow the parent's
            // size.
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
        }

        // A currency reward; without a currency, an amount doubling leaves alone.
        static std::shared_ptr<IRewardAmount> Currency(const char* address, int32_t amount)
        {
            if (address == nullptr)
                return std::make_shared<Kept>(amount);
            auto reward = std::make_shared<CurrencyRewardAmount>();
            // The reward holds only the currency's address. It has to be one the constructor put
            // into the catalog.
            reward->Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(std::string(address));
            reward->SetAmount(amount);
            return reward;
        }

        ChestRewardPopup* Show(ChestRewardScreenData data)
        {
            // The record is moved in, but its rewards are shared pointers. A test that kept its
            // own copies sees the amounts the popup changes.
            stack.holder->Show(ChestRewardPopup::ID, std::move(data), true);
            return stack.WaitForPopup<ChestRewardPopup>(runtime);
        }

        // Gives null when the popup is not on the stack, which the tests use as the sign that it
        // has closed.
        ChestRewardPopup* OnStack() const { return stack.holder->GetOnStack<ChestRewardPopup>(false); }

        void PressBack()
        {
            Engine::Input::InputInjector keys;
            PopupsTesting::PressBackKey(runtime, keys);
        }

        // An unset reference counts as not shown, so the tests can ask about optional parts
        // without checking for null first.
        static bool Shown(const Engine::ObjectRef<Engine::SceneObject>& object)
        {
            return object.Get() != nullptr && object->ActiveSelf();
        }

        Engine::Testing::HeadlessRuntime runtime;
        // Declared between the runtime and the context, so the currency settings are in place
        // before the constructor body starts the stack.
        Scripts::Testing::SettingsRegistryLoad registry{"CurrencySettings",
                                                        Json{{"$type", "CurrencySettings"},
                                                             {"ID", "pT1c7q0nS0ePq3v2fX4hbg"},
                                                             {"Gold", "test/Gold"},
                                                             {"CompetitionsScorePoints", "test/Points"}}};
        Scripts::Testing::FakeGameContext context;
        Grants grants;
        Ads ads;
        Scripts::Testing::TestScreenStack stack;
    };
} // namespace

// A record is granted by its showing once, in list order, however often the popup is shown
// again under the same set-up; a claimed or empty record grants nothing.
TEST_F(ChestRewardPopupTest, AShowingGrantsAnUnclaimedRecordOnceInListOrder)
{
    struct Case
    {
        const char* Name;
        int Rewards;
        bool Claimed;
        // How many grants are expected, counted from the front of the list: three for the
        // unclaimed record and none for the claimed one, although both hold three rewards.
        size_t Granted;
    };
    for (const Case& c : {Case{"unclaimed", 3, false, 3}, Case{"claimed", 3, true, 0}, Case{"empty", 0, false, 0}})
    {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, so the grants of the case before must go first.
        grants.Log.clear();
        ChestRewardScreenData data;
        for (int index = 0; index < c.Rewards; ++index)
            data.Rewards.push_back(std::make_shared<Scripts::Testing::FixedRewardAmount>(10 * (index + 1)));
        data.Claimed = c.Claimed;
        // Copied before the record is moved away. The copy also keeps the rewards alive, which the
        // raw pointers in the log depend on.
        const RewardList rewards = data.Rewards;
        ChestRewardPopup* popup = Show(std::move(data));
        ASSERT_NE(popup, nullptr);
        // Built from the kept list in order. For the unclaimed case it holds the three rewards
        // with 10, 20 and 30.
        std::vector<Grants::Grant> expected;
        for (size_t index = 0; index < c.Granted; ++index)
            expected.push_back({rewards[index].get(), rewards[index]->Amount()});
        EXPECT_EQ(grants.Log, expected);

        // A screen over it and gone again shows the popup once more.
        runtime.Await(stack.holder->Show(Cover::ID, true)->WaitForShow());
        runtime.Await(stack.holder->Close(Cover::ID)->WaitForFinish());
        // Two more frames give the uncovered popup time to grant again, should it do so, before
        // the log is compared a second time.
        runtime.RunFrames(2);
        EXPECT_EQ(grants.Log, expected) << "granted again when shown again";

        // Ends the reveal first, because Continue has no effect until the reveal has completed.
        popup->RewardControler->SkipClick();
        popup->Continue();
        // The popup must be off the stack before the next case, so that each case begins with a
        // fresh showing.
        ASSERT_TRUE(runtime.RunUntil([this] { return OnStack() == nullptr; }));
    }
}

TEST_F(ChestRewardPopupTest, EachRewardKindGetsTheDetailPanelAtItsPosition)
{
    // An empty record is enough: the panel is chosen from the reward passed to Get, not from what
    // is being shown.
    ChestRewardPopup* popup = Show({});
    ASSERT_NE(popup, nullptr);
    const auto panels =
        popup->Owner()->GetComponentsInChildren<Scripts::Runtime::Rewards::Details::RewardDetailEffects>(true);
    // Must hold before the loop, which indexes the panels with positions 0 to 4.
    ASSERT_EQ(panels.size(), 5u);
    struct Case
    {
        const char* Name;
        std::shared_ptr<IRewardAmount> Reward;
        // Index into the panels in the order they are found under the popup, or -1 when the kind
        // has no panel and Get must return null. Reordering the panels in the template therefore
        // breaks this table.
        int Position;
    };
    const std::vector<Case> cases{
        {"unit card", std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>(), 0},
        {"spell card", std::make_shared<Scripts::Runtime::Rewards::SpellCardRewardAmount>(), 1},
        {"currency", Currency("test/Gold", 5), 2},
        {"hero", std::make_shared<Scripts::Runtime::Rewards::HeroRewardAmount>(), 3},
        {"card upgrade", std::make_shared<Scripts::Runtime::Rewards::UpgradeCardRewardAmount>(), 4},
        {"chest", std::make_shared<Scripts::Runtime::Rewards::ChestRewardAmount>(), -1},
        {"avatar", std::make_shared<Scripts::Runtime::Rewards::ProfileAvatarRewardAmount>(), -1},
        {"perk", std::make_shared<Scripts::Runtime::Rewards::PerkRewardAmount>(), -1},
        {"none", nullptr, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The sign is tested before the cast, since -1 as a size_t would be a huge index. The last
        // case passes a null reward, for which Get must return null too.
        EXPECT_EQ(popup->Get(c.Reward), c.Position < 0 ? nullptr : panels[static_cast<size_t>(c.Position)]);
    }
}

// Offered only when the record allows it, something doubles and an ad is ready, asked in that
// order: the ad service hears nothing of a showing that could not double anyway.
TEST_F(ChestRewardPopupTest, DoublingIsOfferedOnlyWhenAllowedIncreasableAndReady)
{
    // Each row but the first fails one condition. ReadyAsked shows where the decision stopped: 0
    // when the record or its rewards ruled doubling out, 1 when the ad service was reached,
    // whether it then said yes or no.
    struct Case
    {
        const char* Name;
        bool Allowed;
        // Null selects an amount that cannot be increased.
        const char* Currency;
        bool Ready;
        bool Offered;
        int ReadyAsked;
        // Has a default so that just the last row needs to name it.
        bool Empty = false;
    };
    for (const Case& c :
         {Case{"all three", true, "test/Gold", true, true, 1}, Case{"not allowed", false, "test/Gold", true, false, 0},
          Case{"nothing doubles", true, nullptr, true, false, 0},
          Case{"no ad ready", true, "test/Gold", false, false, 1},
          Case{"empty list", true, "test/Gold", true, false, 0, true}})
    {
        SCOPED_TRACE(c.Name);
        ads.Ready = c.Ready;
        // Reset for each case, because the exact count is checked: a showing that gets as far as
        // the ad service asks it once, not once per widget.
        ads.ReadyAsked = 0;
        ChestRewardScreenData data;
        if (!c.Empty)
            data.Rewards = {Currency(c.Currency, 50)};
        data.DoubleRewardsAvailable = c.Allowed;
        ChestRewardPopup* popup = Show(std::move(data));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->DoublingOffered(), c.Offered);
        EXPECT_EQ(Shown(popup->DoubleRewardButton->Owner()), c.Offered);
        EXPECT_EQ(Shown(popup->DoubleRewardInfo), c.Offered);
        // The summary panel keeps its own flag, so it is checked along with the button and the
        // info. All of them have to follow the one decision.
        EXPECT_EQ(popup->SummaryPanel->m_CanDoubleReward, c.Offered);
        EXPECT_EQ(ads.ReadyAsked, c.ReadyAsked);
        popup->RewardControler->SkipClick();
        popup->Continue();
        ASSERT_TRUE(runtime.RunUntil([this] { return OnStack() == nullptr; }));
    }
}

// One ad at a time; a refused ad changes nothing; a watched one grants each increasable reward
// once more, competition points aside, and shows twice the amount; also for a claimed record.
TEST_F(ChestRewardPopupTest, AWatchedAdGrantsTheIncreasableRewardsOnceMore)
{
    // Three amounts with different fates: gold doubles, points are a currency but are left out,
    // and keys cannot be increased at all.
    auto gold = Currency("test/Gold", 50);
    auto points = Currency("test/Points", 7);
    auto keys = Currency(nullptr, 2);
    ChestRewardScreenData data;
    data.Rewards = {gold, points, keys};
    data.DoubleRewardsAvailable = true;
    // A claimed record grants nothing by being shown, so whatever is in the log later comes from
    // the doubling alone.
    data.Claimed = true;
    ChestRewardPopup* popup = Show(std::move(data));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->DoublingOffered());

    popup->DoubbleRewardClick();
    popup->DoubbleRewardClick();
    EXPECT_EQ(ads.Placements, std::vector<std::string>{"quest_double"}) << "no second ad while one is pending";
    ads.Answer(false);
    EXPECT_TRUE(grants.Log.empty());
    EXPECT_EQ(gold->Amount(), 50);
    EXPECT_TRUE(Shown(popup->DoubleRewardButton->Owner())) << "the offer stays after a refused ad";

    popup->DoubbleRewardClick();
    ASSERT_EQ(ads.Placements.size(), 2u);
    ads.Answer(true);
    // The grant carries 50, not 100: the original amount is claimed once more before the reward is
    // raised to the doubled figure. Claiming after the raise would hand out 100 on top of the
    // first 50.
    EXPECT_EQ(grants.Log, (std::vector<Grants::Grant>{{gold.get(), 50}}));
    EXPECT_EQ(gold->Amount(), 100);
    EXPECT_EQ(points->Amount(), 7);
    EXPECT_EQ(keys->Amount(), 2);
    EXPECT_FALSE(Shown(popup->DoubleRewardButton->Owner()));
    EXPECT_FALSE(Shown(popup->DoubleRewardInfo));
    // A direct call gets past the hidden button, so this checks the popup's own refusal and not
    // just that the button is gone.
    popup->DoubbleRewardClick();
    EXPECT_EQ(ads.Placements.size(), 2u) << "doubled once";
}

TEST_F(ChestRewardPopupTest, AChestShowingAsksForTheChestPlacement)
{
    auto chest = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
    ChestRewardScreenData data;
    data.Rewards = {Currency("test/Gold", 50)};
    // This is what turns the placement from "quest_double", used by a record without a graphic,
    // into "chest_double".
    data.RewardGraphic = chest.get();
    data.DoubleRewardsAvailable = true;
    ChestRewardPopup* popup = Show(std::move(data));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RewardType(), chest->Name());
    popup->DoubbleRewardClick();
    EXPECT_EQ(ads.Placements, std::vector<std::string>{"chest_double"});
}

// The back key is refused until the reveal has completed, then closes without the collect;
// continue pressed twice closes once, so the next showing stays up.
TEST_F(ChestRewardPopupTest, ClosesOnlyAfterTheRevealAndContinueClosesOnce)
{
    // One record serves all the showings here, so it is passed to Show as a copy and not moved.
    ChestRewardScreenData data;
    data.Rewards = {Currency("test/Gold", 50), Currency(nullptr, 3)};
    ChestRewardPopup* popup = Show(data);
    ASSERT_NE(popup, nullptr);
    PressBack();
    EXPECT_EQ(OnStack(), popup) << "the reveal is still on";
    popup->Continue();
    // Ten frames leave time for a close to take effect, so a Continue that was wrongly accepted
    // would be noticed.
    runtime.RunFrames(10);
    EXPECT_EQ(OnStack(), popup) << "continue before the reveal completed";

    // Shown again without a close in between, since both refusals left the popup on the stack.
    popup = Show(data);
    popup->RewardControler->SkipClick();
    PressBack();
    EXPECT_EQ(OnStack(), nullptr);
    // Closing with the back key must not count as collecting, which is what Continue starts.
    EXPECT_FALSE(popup->Collecting());

    popup = Show(data);
    popup->RewardControler->SkipClick();
    popup->Continue();
    popup->Continue();
    ASSERT_TRUE(runtime.RunUntil([this] { return OnStack() == nullptr; }));
    ChestRewardPopup* next = Show(data);
    ASSERT_NE(next, nullptr);
    // Leaves time for a close left over from the second press to arrive. It would take down this
    // showing, which has not been touched yet.
    runtime.RunFrames(10);
    EXPECT_EQ(OnStack(), next) << "a second close reached the next showing";
}
