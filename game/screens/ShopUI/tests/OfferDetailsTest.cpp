/*
 * Builds the detail views for currency, card and chest offers by hand, without a popup around
 * them, and checks the texts, prices, visibility and positions they arrive at. MakeDetail creates
 * a view with the parts that all three share, and each test adds the parts its own view needs. The
 * card and chest views are given the context through Initialize before their first offer. Tests
 * reuse one view for several steps or offers, so anything left over from the step before would
 * show up in the next check.
 */
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/OfferDetails.h"

#include <gtest/gtest.h>

#include <limits>

using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
using Korvel::Framework::Shop::InGameChestProduct;
using Korvel::Framework::Shop::InGameExchangeProduct;
using Scripts::Runtime::Screens::CurrencyChangeView;
using ShopUiTesting::Part;
using namespace Scripts::UI::Shop;

namespace
{
    // Works for any view type with BuyButton, Caption and Cost. Parts that belong to one kind of
    // view are still unset on return, and the test has to attach them before it sets an offer.
    template <typename View> View* MakeDetail(const char* name)
    {
        Engine::SceneObject* root = Engine::SceneObject::Create(name);
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* view = root->AddComponent<View>();
        view->BuyButton = Part<Engine::UI::Button>(root, "Buy");
        view->Caption = Part<Engine::UI::Text>(root, "Caption");
        view->Cost = Part<CurrencyChangeView>(root, "Cost");
        // The value text hangs under the cost view's own object, not under the root. The card test
        // reads "Info/Bought" from it.
        view->Cost->Value = Part<Engine::UI::Text>(view->Cost->Owner(), "Value");
        return view;
    }

    // Chests looked up by their type asset.
    class TypedChests final : public Scripts::Runtime::Rewards::IRewardChestDefinitions
    {
    public:
        ENGINE_DECLARE_BASES(TypedChests, IRewardChestDefinitions);

        // Replaces the chest's Chest with a new one that carries a fresh type, so whatever was set
        // on the old Chest is lost. The returned type is the key: a product that links to it leads
        // GetByType back to this chest.
        std::shared_ptr<RewardChestType> Add(std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> chest)
        {
            auto type = std::make_shared<RewardChestType>();
            chest->Chest = std::make_shared<RewardChest>();
            chest->Chest->Type = Engine::AssetLink<RewardChestType>(type);
            m_Entries.emplace_back(type,
                                   std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChestReference>(chest));
            return type;
        }
        // Finds nothing for any id, so a chest in these tests can be reached only through its
        // type.
        const Scripts::Runtime::Rewards::ZelvanRewardChestReference* GetZelvanChest(int32_t) const override
        {
            return nullptr;
        }
        const Scripts::Runtime::Rewards::ZelvanRewardChestReference* GetByType(
            const RewardChestType& type) const override
        {
            // Types are compared by address, not by content, so only the very object that Add
            // returned matches. An unknown type gives null.
            for (const auto& [known, reference] : m_Entries)
                if (known.get() == &type)
                    return reference.get();
            return nullptr;
        }
        bool DoubleRewardsAvailable(const RewardChestType*) const override { return false; }
        std::vector<const Scripts::Runtime::Rewards::ZelvanRewardChestReference*> GetVideoRewards() const override
        {
            return {};
        }
        const Scripts::Runtime::Rewards::ZelvanRewardChestReference* GetBattleChest(
            Scripts::Runtime::Arena::IBattleProgressService&) override
        {
            return nullptr;
        }
        bool IsSLotChest(const RewardChest*) const override { return false; }

    private:
        std::vector<std::pair<std::shared_ptr<RewardChestType>,
                              std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChestReference>>>
            m_Entries;
    };
} // namespace

class OfferDetailsTest : public ::testing::Test
{
protected:
    OfferDetailsTest()
    {
        gems->SetName("Gems");
        coins->SetName("Coins");
        context.DependencyManager().Register(&wallet);
    }

    // Builds a product priced in gems with one coin reward for each value: Exchange(40, {100, 5})
    // costs 40 gems and gives 100 coins and 5 coins.
    std::shared_ptr<InGameExchangeProduct> Exchange(int32_t price, std::vector<int32_t> lines)
    {
        auto product = Engine::DataAsset::Create<InGameExchangeProduct>();
        product->_BuyingCurrency = Engine::AssetLink<GameCurrency>(gems);
        product->_Price = price;
        for (int32_t value : lines)
            product->_GameRewards.Rewards.push_back(CurrencyChange{Engine::AssetLink<GameCurrency>(coins), value});
        // The views are handed a bare pointer, so the fixture keeps the product alive even when
        // the caller drops the result.
        kept.push_back(product);
        return product;
    }

    // Holds assets of different types, each still deleted as its own type. It is declared first
    // and therefore destroyed last, after the runtime.
    std::vector<std::shared_ptr<void>> kept;
    Engine::Testing::HeadlessRuntime runtime;
    std::shared_ptr<GameCurrency> gems = Engine::DataAsset::Create<GameCurrency>();
    std::shared_ptr<GameCurrency> coins = Engine::DataAsset::Create<GameCurrency>();
    Scripts::Testing::FakeWallet wallet;
    Scripts::Testing::FakeGameContext context;
};

TEST_F(OfferDetailsTest, TheMultiplierScalesEveryLineAndThePriceAndNeverGoesBelowOne)
{
    auto* view = MakeDetail<CurrencyOfferDetail>("Currency");
    view->CurrencyCountText = Part<Engine::UI::Text>(view->Owner(), "Count");
    view->MultiplyPanel = Engine::SceneObject::Create("Multiply", view->Owner());
    view->MultiplyByText = Part<Engine::UI::Text>(view->MultiplyPanel.Get(), "By");
    auto product = Exchange(40, {100, 5});
    // The second argument decides whether the multiply panel shows: true here, false at the end of
    // the test.
    view->SetProduct(product.get(), true);
    EXPECT_TRUE(view->MultiplyPanel->ActiveSelf());
    // With the multiplier at one, each reward appears as its plain value, and two spaces separate
    // the lines.
    EXPECT_EQ(view->CurrencyCountText->GetText(), "x 100  x 5");

    struct Step
    {
        int Add;
        int MultiplyBy;
        std::string Counts;
        int32_t Cost;
    };
    // The steps build on each other. From 1, adding 2 gives 3, so 100 and 5 become 300 and 15 and
    // the price 40 becomes 120. Adding -10 would give -7 and is held at 1, and adding 0 leaves it
    // there.
    for (const Step& step :
         {Step{2, 3, "x 300  x 15", 120}, Step{-10, 1, "x 100  x 5", 40}, Step{0, 1, "x 100  x 5", 40}})
    {
        SCOPED_TRACE(step.Add);
        view->AddMultiply(step.Add);
        EXPECT_EQ(view->MultiplyBy, step.MultiplyBy);
        EXPECT_EQ(view->MultiplyByText->GetText(), "x" + std::to_string(step.MultiplyBy));
        EXPECT_EQ(view->CurrencyCountText->GetText(), step.Counts);
        EXPECT_EQ(view->Cost->Currency().Value, step.Cost);
    }

    // Raises the multiplier to 5 first, since a reset to one could not be seen if it already stood
    // at one.
    view->AddMultiply(4);
    view->SetProduct(product.get(), false);
    EXPECT_EQ(view->MultiplyBy, 1) << "every product starts at one";
    EXPECT_FALSE(view->MultiplyPanel->ActiveSelf());
}

// The multiplier may grow only as far as the price and the reward line both still fit in 32 bits,
// so the larger of the two sets the limit.
TEST_F(OfferDetailsTest, TheMultiplierStopsWhereThePriceOrALineWouldLeaveThirtyTwoBits)
{
    auto* view = MakeDetail<CurrencyOfferDetail>("Currency");
    view->CurrencyCountText = Part<Engine::UI::Text>(view->Owner(), "Count");
    struct Case
    {
        int32_t Price;
        int32_t Line;
        int Most;
    };
    const int32_t top = std::numeric_limits<int32_t>::max();
    // The price limits the first case: 2147483647 / 1000000 gives 2147. The line limits the
    // second: 2147483647 / 5000000 gives 429. In the third the price is already the largest value,
    // so only 1 is left.
    for (const Case& c : {Case{1000000, 3000, top / 1000000}, Case{10, 5000000, top / 5000000}, Case{top, 1, 1}})
    {
        SCOPED_TRACE(c.Price);
        // The returned pointer is gone at the end of this statement, and the product lives on
        // through the fixture's list for the calls that follow.
        view->SetProduct(Exchange(c.Price, {c.Line}).get(), true);
        // The step is the largest int, so adding it to the starting multiplier of 1 in 32 bits
        // would overflow before any price is worked out. The limit has to cover the sum as well.
        view->AddMultiply(std::numeric_limits<int>::max());
        EXPECT_EQ(view->MultiplyBy, c.Most);
        EXPECT_GT(view->Cost->Currency().Value, 0);
        EXPECT_EQ(view->Cost->Currency().Value, static_cast<int64_t>(c.Price) * c.Most);
        EXPECT_EQ(view->CurrencyCountText->GetText(), "x " + std::to_string(static_cast<int64_t>(c.Line) * c.Most));
    }
}

TEST_F(OfferDetailsTest, ABoughtCardOfferShowsItsCountAndTheBoughtTextAndTheBuyButtonReportsTheOffer)
{
    auto* view = MakeDetail<CardOfferDetail>("Card");
    view->CardCountText = Part<Engine::UI::Text>(view->Owner(), "CardCount");
    view->CardSlot = Part<CardPurchaseSlot>(view->Owner(), "Slot");
    view->CardSlot->CountText = Part<Engine::UI::Text>(view->CardSlot->Owner(), "Count");
    view->Initialize(context);
    // No card is set on this offer, so the counts and the cost have to be filled in without one.
    auto offer = std::make_shared<Scripts::Runtime::Shop::ShopCardOffer>();
    offer->Cost = CurrencyChange{Engine::AssetLink<GameCurrency>(gems), 1500};
    offer->Count = 4;
    offer->Purchased = true;
    view->SetOffer(offer);
    EXPECT_EQ(view->CardCountText->GetText(), "4");
    EXPECT_EQ(view->CardSlot->Offer, offer);
    // The same count of 4 is written in two ways: plain in the view's own text and with an "x"
    // after it in the slot.
    EXPECT_EQ(view->CardSlot->CountText->GetText(), "4x");
    EXPECT_EQ(view->Cost->Value->GetText(), "Info/Bought");

    offer->Purchased = false;
    // The offer is the same object with only its flag changed, so the view has to refresh even for
    // an offer it already shows.
    view->SetOffer(offer);
    EXPECT_NE(view->Cost->Value->GetText(), "Info/Bought");
    EXPECT_EQ(view->Cost->Currency().Value, 1500);
    std::vector<Scripts::Runtime::Shop::ShopCardOffer*> bought;
    view->OnBuyClick->Add([&](const void*, Scripts::Runtime::Shop::ShopCardOffer* o) { bought.push_back(o); });
    view->BuyButton->Press();
    // The second press has to be reported too: the view does not hold back a repeat for the same
    // offer.
    view->BuyButton->Press();
    EXPECT_EQ(bought, (std::vector<Scripts::Runtime::Shop::ShopCardOffer*>{offer.get(), offer.get()}));
}

TEST_F(OfferDetailsTest, APerkOnlyChestHidesItsRewardsAndArenaNoteAndCentresItsIcon)
{
    Scripts::Testing::ChestRollsRecorder rewards;
    Scripts::Testing::InMemoryBattleProgress progress;
    TypedChests chests;
    Scripts::Testing::FakeConfiguration configuration;
    configuration.Chests = &chests;
    // The services have to be registered before Initialize, where the chest view receives the
    // context.
    context.DependencyManager().Register(&rewards);
    context.DependencyManager().Register(&progress);
    context.DependencyManager().Register(&configuration);

    auto perkChest = Engine::DataAsset::Create<Scripts::Runtime::Rewards::ZelvanRewardChest>();
    perkChest->GetRankRewardsDefinitions().RankRewards.resize(1);
    // This one perk reward is all that sets the two chests apart, so it alone decides whether a
    // chest counts as perk-only.
    perkChest->GetRankRewardsDefinitions().RankRewards[0].PerkRewards.resize(1);
    auto plainChest = Engine::DataAsset::Create<Scripts::Runtime::Rewards::ZelvanRewardChest>();
    plainChest->GetRankRewardsDefinitions().RankRewards.resize(1);
    auto perkType = chests.Add(perkChest);
    auto plainType = chests.Add(plainChest);

    auto* view = MakeDetail<ShopChestOfferDetail>("Chest");
    view->RewardInfo = Part<Scripts::Runtime::Screens::Rewards::RewardInfoPanel>(view->Owner(), "Info");
    view->arenaScalesText = Engine::SceneObject::Create("Scales", view->Owner());
    view->chestIconRect = Part<Engine::UI::LayoutRect>(view->Owner(), "Icon");
    view->glowRect = Part<Engine::UI::LayoutRect>(view->Owner(), "Glow");
    // Both parts start off the centre, so that centring has something to move. Only x goes to 0:
    // the icon's {40, 12} becomes {0, 12} and the glow's {-30, 8} becomes {0, 8}.
    view->chestIconRect->SetAnchoredPosition({40, 12});
    view->glowRect->SetAnchoredPosition({-30, 8});
    view->Initialize(context);

    struct Case
    {
        std::shared_ptr<RewardChestType> Type;
        bool PerkOnly;
        Engine::Vector2 Icon;
        Engine::Vector2 Glow;
    };
    // The order matters. The plain chest in the middle has to bring back the hidden parts and the
    // starting positions after a perk-only chest, and the last round shows that the change works
    // again after that.
    for (const Case& c : {Case{perkType, true, {0, 12}, {0, 8}}, Case{plainType, false, {40, 12}, {-30, 8}},
                          Case{perkType, true, {0, 12}, {0, 8}}})
    {
        SCOPED_TRACE(c.PerkOnly);
        auto product = Engine::DataAsset::Create<InGameChestProduct>();
        product->Chest = Engine::AssetLink<RewardChestType>(c.Type);
        product->_BuyingCurrency = Engine::AssetLink<GameCurrency>(gems);
        product->_Price = 90;
        kept.push_back(product);
        view->SetChestOffer(product.get(), 3);
        EXPECT_EQ(view->IsPerkOnlyChest(), c.PerkOnly);
        EXPECT_EQ(view->RewardInfo->Owner()->ActiveSelf(), !c.PerkOnly);
        EXPECT_EQ(view->arenaScalesText->ActiveSelf(), !c.PerkOnly);
        EXPECT_EQ(view->chestIconRect->AnchoredPosition(), c.Icon);
        EXPECT_EQ(view->glowRect->AnchoredPosition(), c.Glow);
        // The price is shown as it is: the 3 passed to SetChestOffer does not multiply it.
        EXPECT_EQ(view->Cost->Currency().Value, 90);
    }
}
