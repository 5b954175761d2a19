/*
 * Drives the shop's item detail popup in a headless runtime, checking which view it shows, how it
 * closes, what a tap on its card opens and how long an avatar picture stays in use. The fixture
 * registers its fakes in the context before the screen stack starts. Popup tests then go through
 * Show, which puts the popup on the stack and waits for it, and Gone, which waits until it has
 * left. The recording fakes turn calls into plain lists to compare with the expected ones. The
 * last test leaves the popup out and works on an avatar view attached to its own scene object.
 */
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LayoutCheck.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/CombatTesting/UnitTemplateStub.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Screens/ICardInfoPopupOpener.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <gtest/gtest.h>

using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Scripts::Runtime::Shop::ShopCardOffer;
using namespace Scripts::UI::Shop;

namespace
{
    // The card popup's openings, written down: "unit <id> <template?>" or "spell".
    class RecordingCardPopups final : public Scripts::Runtime::Screens::ICardInfoPopupOpener
    {
    public:
        ENGINE_DECLARE_BASES(RecordingCardPopups, ICardInfoPopupOpener);

        // Needs a card, while the template may be null: card 42 is written as "unit 42 with
        // template" or as plain "unit 42".
        void ShowUnitCard(Korvel::Framework::Screens::IScreenHolder&,
                          std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> unitTemplate,
                          std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitCard> card) override
        {
            Opened.push_back("unit " + std::to_string(card->Id()) + (unitTemplate != nullptr ? " with template" : ""));
        }
        void ShowSpellCard(Korvel::Framework::Screens::IScreenHolder&,
                           std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard>) override
        {
            // The spell itself is not written down, so the entry tells only which of the two
            // openings was called.
            Opened.push_back("spell");
        }
        std::vector<std::string> Opened;
    };

    // Knows the template of the unit card it is asked for.
    class TemplateCards final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(TemplateCards, Scripts::Testing::UnitCardServiceStub);

        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> GetPlayerUnitTemplate(
            int32_t cardId) override
        {
            // The id is noted on each call, which lets a test check both the cards asked for and
            // the number of lookups. The answer is never null, so a missing " with template" means
            // the template was lost on its way to the card popup.
            Asked.push_back(cardId);
            return std::make_shared<Scripts::Testing::UnitTemplateStub>();
        }
        std::vector<int32_t> Asked;
    };

    // A null view counts as inactive, so expecting false holds for a view that is hidden as well
    // as for one that is absent.
    bool Active(const Engine::Component* view)
    {
        return view != nullptr && view->Owner()->ActiveSelf();
    }
} // namespace

class ItemDetailPopupTest : public ::testing::Test
{
protected:
    ItemDetailPopupTest()
    {
        gems->SetName("Gems");
        coins->SetName("Coins");
        // The fakes are registered by address, and before Start receives the context, so the popup
        // can find them as soon as the stack runs.
        context.DependencyManager().Register(&wallet);
        context.DependencyManager().Register(&locator);
        context.DependencyManager().Register(&cardPopups);
        context.DependencyManager().Register(&unitCards);
        stack.RegisterTemplate<SchopItemDetailPopup>(SchopItemDetailPopup::TemplateAddress,
                                                     &SchopItemDetailPopup::BuildTemplate);
        // Whoever asks the locator for a holder gets the same one that Show puts the popup on.
        locator.Holder = stack.holder;
        stack.Draw(runtime);
        stack.Start(context, runtime);
    }
    // Runs before any member is destroyed, so the stack stops while the context, the runtime and
    // the fakes still exist.
    ~ItemDetailPopupTest() override { stack.Stop(); }

    // Runs two more frames after the popup is found, so a test sees it a little settled. The
    // result can be null, which is why the tests assert on it before they use it.
    SchopItemDetailPopup* Show(ShopItemDetailScreenData data)
    {
        stack.holder->Show(SchopItemDetailPopup::ID, std::move(data), true);
        SchopItemDetailPopup* popup = stack.WaitForPopup<SchopItemDetailPopup>(runtime);
        runtime.RunFrames(2);
        return popup;
    }

    bool Gone()
    {
        // The stack is asked again after the wait, so the answer rests on what is on the stack and
        // not on how the wait ended.
        runtime.RunUntil([&] { return stack.holder->GetOnStack<SchopItemDetailPopup>(false) == nullptr; });
        return stack.holder->GetOnStack<SchopItemDetailPopup>(false) == nullptr;
    }

    // Builds an offer of three for 120 gems. A null card is allowed and gives an offer without a
    // card, which both popup tests make use of.
    std::shared_ptr<ShopCardOffer> Offer(std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> card)
    {
        auto offer = std::make_shared<ShopCardOffer>();
        offer->Card = std::move(card);
        offer->Count = 3;
        offer->Cost = CurrencyChange{Engine::AssetLink<GameCurrency>(gems), 120};
        return offer;
    }

    // Members are destroyed in reverse order, so the stack, the runtime and the context go before
    // the fakes whose addresses were registered.
    std::shared_ptr<GameCurrency> gems = Engine::DataAsset::Create<GameCurrency>();
    std::shared_ptr<GameCurrency> coins = Engine::DataAsset::Create<GameCurrency>();
    Scripts::Testing::FakeWallet wallet;
    Scripts::Testing::ScreenHolderLocatorStub locator;
    RecordingCardPopups cardPopups;
    TemplateCards unitCards;
    Scripts::Testing::FakeGameContext context;
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::TestScreenStack stack;
};

// Each kind of item shows its own view alone, laid out inside the canvas; buy closes the popup
// with BuyClicked set, "Close" without it.
TEST_F(ItemDetailPopupTest, TheTemplateShowsTheViewOfItsItemAloneAndBuyClosesItMarked)
{
    // An exchange that gives 250 coins for 5 gems.
    auto exchange = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameExchangeProduct>();
    exchange->_BuyingCurrency = Engine::AssetLink<GameCurrency>(gems);
    exchange->_Price = 5;
    exchange->_GameRewards.Rewards.push_back(CurrencyChange{Engine::AssetLink<GameCurrency>(coins), 250});
    Scripts::Runtime::Settings::ProfileAvatarSettings avatar;

    enum class Kind
    {
        Currency,
        Card,
        Avatar
    };
    for (const Kind kind : {Kind::Currency, Kind::Card, Kind::Avatar})
        for (const bool buy : {true, false})
        {
            // Numbers the six rounds from 0 to 5: the card closed without buying is 1 * 2 + 1 = 3.
            SCOPED_TRACE(static_cast<int>(kind) * 2 + (buy ? 0 : 1));
            // Only the field of the current kind is filled, so the popup has to choose its view by
            // which offer is present.
            ShopItemDetailScreenData data;
            if (kind == Kind::Currency)
                data.CurrencyOffer = exchange.get();
            if (kind == Kind::Card)
                data.CardOffer = Offer(nullptr);
            if (kind == Kind::Avatar)
                data.AvatarOffer = AvatarOffer{&avatar, CurrencyChange{Engine::AssetLink<GameCurrency>(gems), 40}};
            SchopItemDetailPopup* popup = Show(std::move(data));
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(Active(popup->CurrencyProductDetail.Get()), kind == Kind::Currency);
            EXPECT_EQ(Active(popup->CardOfferDetail.Get()), kind == Kind::Card);
            EXPECT_EQ(Active(popup->AvatarOfferDetail.Get()), kind == Kind::Avatar);
            // No round offers a chest, so this view has to stay hidden in all six.
            EXPECT_FALSE(Active(popup->ChestOfferDetail.Get()));
            // Checked while the popup is still open, against a rectangle from the origin to the
            // current screen size.
            const auto faults = Engine::Testing::CheckLayout(
                *popup->Owner(), Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()),
                                              static_cast<float>(Engine::Screen::Height())));
            EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);

            // The casts give the three branches one common type, the base through which BuyButton
            // is reached.
            OfferDetail* shown = kind == Kind::Currency ? static_cast<OfferDetail*>(popup->CurrencyProductDetail.Get())
                                 : kind == Kind::Card   ? static_cast<OfferDetail*>(popup->CardOfferDetail.Get())
                                                        : static_cast<OfferDetail*>(popup->AvatarOfferDetail.Get());
            if (buy)
                shown->BuyButton->onClick.Invoke();
            else
                popup->CloseButton->onClick.Invoke();
            ASSERT_TRUE(Gone());
            EXPECT_EQ(popup->BuyClicked(), buy);
        }
}

// A tap on the offered card opens the card popup for a unit (with the player's template of that
// card) or a spell; a hero's card opens nothing.
TEST_F(ItemDetailPopupTest, ATapOnTheCardOpensTheCardPopupForUnitsAndSpellsOnly)
{
    auto definition = std::make_shared<Scripts::Cards::UnitCard>();
    // This id comes back twice: in the opener's entry "unit 42 with template" and in the list of
    // ids the template lookup was asked for.
    definition->SetId(42);
    auto unit = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitCard>();
    unit->Setup(definition, std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>(), nullptr);
    auto spell = std::make_shared<Scripts::Runtime::Spells::ZelvanSpellCard>();
    spell->Setup(std::make_shared<Scripts::Cards::Spells::SpellCard>(),
                 std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>(), nullptr);
    // The third case is an offer with no card at all, and its empty list means that a tap on it
    // opens nothing.
    const struct
    {
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> Card;
        std::vector<std::string> Opened;
    } cases[] = {{unit, {"unit 42 with template"}}, {spell, {"spell"}}, {nullptr, {}}};
    for (const auto& c : cases)
    {
        // The recorder lives as long as the fixture. Without clearing, the spell's round would
        // still hold the unit's entry in front of its own.
        cardPopups.Opened.clear();
        SchopItemDetailPopup* popup = Show(ShopItemDetailScreenData{nullptr, nullptr, Offer(c.Card), std::nullopt});
        ASSERT_NE(popup, nullptr);
        popup->CardOfferDetail->OnCardClick();
        EXPECT_EQ(cardPopups.Opened, c.Opened);
        // The popup has to be gone before the next round, or the wait in Show could find this one
        // in place of the new one.
        popup->CloseClick();
        ASSERT_TRUE(Gone());
    }
    // This list is not cleared between rounds, so a single 42 proves that neither the spell nor
    // the empty offer asked for a template.
    EXPECT_EQ(unitCards.Asked, (std::vector<int32_t>{42}));
}

// The avatar's picture is loaded once per avatar shown: again for the same avatar loads nothing,
// another avatar gives the first picture back, and so does the view's end.
TEST_F(ItemDetailPopupTest, AnAvatarPictureIsLoadedOncePerAvatarAndGivenBackWhenReplaced)
{
    Engine::Catalog& catalog = Engine::Catalog::Current();
    // Both keys need an entry before the view asks for them. The catalog's count of users per key
    // is what the test watches from here on.
    for (const char* key : {"test/shop/avatar_fox", "test/shop/avatar_owl"})
        catalog.Add(key, std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder(key, 8, 8)));
    // The view receives the addresses of fox and owl, and AvatarSettings later answers with the
    // same address, so both have to stay alive while they are shown.
    Scripts::Runtime::Settings::ProfileAvatarSettings fox;
    fox.Icon = Engine::AssetRef("test/shop/avatar_fox");
    Scripts::Runtime::Settings::ProfileAvatarSettings owl;
    owl.Icon = Engine::AssetRef("test/shop/avatar_owl");
    const CurrencyChange price{Engine::AssetLink<GameCurrency>(gems), 40};

    Engine::SceneObject* root = Engine::SceneObject::Create("Avatar");
    auto* view = root->AddComponent<ProfileAvatarOfferDetail>();
    view->m_AvatarImage = ShopUiTesting::Part<Engine::UI::Image>(root, "Image");
    view->SetAvatar(AvatarOffer{&fox, price});
    // Frames pass after each SetAvatar, so the counts are read once the load has had time to run.
    runtime.RunFrames(3);
    view->SetAvatar(AvatarOffer{&fox, price});
    runtime.RunFrames(3);
    // The fox was set twice, so a second load that was kept would make this 2.
    EXPECT_EQ(catalog.UserCount("test/shop/avatar_fox"), 1);
    ASSERT_NE(view->m_AvatarImage->GetSprite(), nullptr);

    view->SetAvatar(AvatarOffer{&owl, price});
    runtime.RunFrames(3);
    EXPECT_EQ(catalog.UserCount("test/shop/avatar_fox"), 0);
    EXPECT_EQ(catalog.UserCount("test/shop/avatar_owl"), 1);
    EXPECT_EQ(view->AvatarSettings(), &owl);

    // No other avatar is set after the owl, so only the end of the view can bring its count down
    // from 1 to 0.
    Engine::Destroy(root);
    runtime.RunFrames(2);
    EXPECT_EQ(catalog.UserCount("test/shop/avatar_owl"), 0);
}
