/*
 * Fills the detail views of shop offers: cards, chests, currency exchanges and profile avatars.
 * Each view stores the offer it is given, writes price and caption through the shared SetPrice,
 * then fills its own widgets. SetPrice also wires the buy button to BuyClick, which passes the
 * stored offer to the OnBuyClick listeners; no payment happens here. Initialize of the card and
 * chest views has to run first, since it fetches the services they look things up with. Avatar
 * icons arrive asynchronously, and the view holds the load handle until another icon replaces it
 * or the view is destroyed.
 */
#include "game/ShopUI/OfferDetails.h"

#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "framework/Localization/Terms.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardScreens/RewardInfoPanel.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Screens/ICardInfoPopupOpener.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/CardPurchaseSlot.h"
#include "game/ShopUI/InGamePurchase.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Scripts::UI::Shop
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::MetaRewards::RewardChest::RewardChest;
    using Korvel::Framework::MetaRewards::RewardChest::RewardChestType;

    namespace
    {
        // A link without an asset gives a null sprite, so callers can pass the result straight to
        // SetSprite and clear an old picture.
        std::shared_ptr<Engine::Render::Sprite> SpriteOf(const Engine::AssetLink<Engine::SpriteAsset>& link)
        {
            const Engine::SpriteAsset* asset = link.Get();
            return asset != nullptr ? asset->Sprite() : nullptr;
        }

        // Reads the same two fields that PayAndProcess charges, so the displayed unit price and
        // the price taken match.
        CurrencyChange PriceOf(const Korvel::Framework::Shop::InGameProduct& product)
        {
            CurrencyChange cost;
            cost.Currency = product._BuyingCurrency;
            cost.Value = product._Price;
            return cost;
        }
    } // namespace

    void OfferDetail::SetPrice(const CurrencyChange& cost, const std::string& caption)
    {
        if (Engine::UI::Text* text = Caption.Get())
            text->SetText(caption);
        if (Runtime::Screens::CurrencyChangeView* view = Cost.Get())
            view->SetCurrencyChange(cost);
        if (Engine::UI::Button* button = BuyButton.Get())
        {
            // A view is reused for one offer after another, and each passes through here. Without
            // the removal, a view that has shown three offers would call BuyClick three times for
            // one click. Listeners added to this button by other code are dropped as well.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener({this, &OfferDetail::BuyClick});
        }
    }

    void CardOfferDetail::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Runtime::Screens::IScreenHolderLocator>();
        m_CardService = locator.Get<Runtime::Cards::Units::IZelvanUnitCardService>();
        m_CardInfoPopups = locator.Get<Runtime::Screens::ICardInfoPopupOpener>();
    }

    // Opens the info popup for the card on offer. It does nothing without an offer, a screen
    // holder or the popup opener, so a click before Initialize has no effect.
    void CardOfferDetail::OnCardClick()
    {
        const Runtime::Shop::ShopCardOffer* current = offer->get();
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (current == nullptr || holder == nullptr || m_CardInfoPopups == nullptr)
            return;
        // A null card fails both casts, as does a card that is neither unit nor spell, and then no
        // popup opens.
        if (auto unit = std::dynamic_pointer_cast<Runtime::Cards::Units::ZelvanUnitCard>(current->Card))
        {
            // Looked up in its own statement because the next one moves unit away, after which its
            // id could no longer be read. Without the card service the popup still opens, with a
            // null template.
            auto unitTemplate = m_CardService != nullptr ? m_CardService->GetPlayerUnitTemplate(unit->Id()) : nullptr;
            m_CardInfoPopups->ShowUnitCard(*holder, std::move(unitTemplate), std::move(unit));
        }
        else if (auto spell = std::dynamic_pointer_cast<Runtime::Spells::ZelvanSpellCard>(current->Card))
            m_CardInfoPopups->ShowSpellCard(*holder, std::move(spell));
    }

    void CardOfferDetail::SetOffer(std::shared_ptr<Runtime::Shop::ShopCardOffer> shown)
    {
        offer = std::move(shown);
        // The new value is stored even when it is null. The widgets then keep their earlier
        // content, while BuyClick reports a null offer.
        const Runtime::Shop::ShopCardOffer* current = offer->get();
        if (current == nullptr)
            return;
        SetPrice(current->Cost, current->Card != nullptr ? current->Card->DisplayName() : std::string());
        if (CardPurchaseSlot* slot = CardSlot.Get())
            slot->SetCard(*offer);
        if (Engine::UI::Text* count = CardCountText.Get())
            count->SetText(std::to_string(current->Count));
        // Has to follow SetPrice, which puts the cost into the same view; in the reverse order the
        // price could overwrite the bought label.
        if (current->Purchased)
            if (Runtime::Screens::CurrencyChangeView* cost = Cost.Get())
                if (Engine::UI::Text* value = cost->Value.Get())
                    value->SetText(Korvel::Framework::Core::Localization::Terms::TextOrTerm(BoughtTerm));
    }

    void CardOfferDetail::BuyClick()
    {
        if (!OnBuyClick->Empty())
            OnBuyClick->Invoke(this, offer->get());
    }

    void ChestOfferDetail::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_BattleProgressService = locator.Get<Runtime::Arena::IBattleProgressService>();
        m_RewardService = locator.Get<Runtime::Rewards::IZelvanRewardService>();
        m_ZelvanConfiguration = locator.Get<Runtime::Configuration::IZelvanConfiguration>();
        m_ZelvanRemoteConfigService = locator.Get<Runtime::RemoteConfig::IZelvanRemoteConfigService>();
    }

    // Resolves a chest type to its asset through the chest definitions. A missing configuration,
    // definition, reference or asset ends in the same exception, thrown before any widget has
    // changed.
    void ChestOfferDetail::SetChestOffer(const RewardChestType& type, const CurrencyChange& price,
                                         const std::string& name)
    {
        Runtime::Rewards::IRewardChestDefinitions* chests =
            m_ZelvanConfiguration != nullptr ? m_ZelvanConfiguration->ChestDefinitions() : nullptr;
        const Runtime::Rewards::ZelvanRewardChestReference* reference =
            chests != nullptr ? chests->GetByType(type) : nullptr;
        std::shared_ptr<Runtime::Rewards::ZelvanRewardChest> chest =
            reference != nullptr ? reference->Asset() : nullptr;
        if (chest == nullptr)
            throw std::logic_error("No chest of the type " + type.Name() + " is in the chest definitions.");
        SetChestOffer(*chest, price, name);
    }

    // Just the id of the given chest is used; what is shown comes from the asset that the
    // definitions hold for that id.
    void ChestOfferDetail::SetChestOffer(const RewardChest& rewardChest, const CurrencyChange& price,
                                         const std::string& name)
    {
        Runtime::Rewards::IRewardChestDefinitions* chests =
            m_ZelvanConfiguration != nullptr ? m_ZelvanConfiguration->ChestDefinitions() : nullptr;
        const Runtime::Rewards::ZelvanRewardChestReference* reference =
            chests != nullptr ? chests->GetZelvanChest(rewardChest.Id) : nullptr;
        std::shared_ptr<Runtime::Rewards::ZelvanRewardChest> chest =
            reference != nullptr ? reference->Asset() : nullptr;
        if (chest == nullptr)
            throw std::logic_error("No chest of the id " + std::to_string(rewardChest.Id) +
                                   " is in the chest definitions.");
        // The argument is now a ZelvanRewardChest, so the overload below is chosen and this is no
        // recursion. The local shared pointer keeps the asset alive during the call.
        SetChestOffer(*chest, price, name);
    }

    // The common end of the other two overloads. It needs no definitions, but takes the player's
    // rank and the remote scaling variant to choose the rewards to preview; either falls back to 0
    // when its source is absent.
    void ChestOfferDetail::SetChestOffer(Runtime::Rewards::ZelvanRewardChest& chest, const CurrencyChange& price,
                                         const std::string& name)
    {
        SetPrice(price, name);
        if (Engine::UI::Image* image = ChestImage.Get())
        {
            const RewardChestType* type = chest.Chest != nullptr ? chest.Chest->Type.Get() : nullptr;
            image->SetSprite(type != nullptr ? SpriteOf(type->Icon) : nullptr);
        }
        const int32_t rank = m_BattleProgressService != nullptr ? m_BattleProgressService->ArenaRank() : 0;
        const auto* remote = m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
        const int32_t variant = remote != nullptr ? remote->ChestRewardScalingVariant : 0;
        Runtime::Rewards::RankRewardsDefinition* rankRewards =
            Runtime::Rewards::GetRankRewards(chest.GetRankRewardsDefinitions(), rank, variant);
        Runtime::Rewards::IZelvanRewardService::PreviewList previews;
        if (rankRewards != nullptr && m_RewardService != nullptr)
            previews = m_RewardService->GetRewardTypeCount(*rankRewards);
        // Perk-only means that nothing can be previewed although perk rewards exist. No previews
        // and two perks give true; three previews and two perks give false; neither gives false,
        // and the info panel is then shown with an empty list.
        m_IsPerkOnlyChest = previews.empty() && rankRewards != nullptr && !rankRewards->PerkRewards.empty();
        if (Runtime::Screens::Rewards::RewardInfoPanel* info = RewardInfo.Get())
        {
            info->Owner()->SetActive(!m_IsPerkOnlyChest);
            if (!m_IsPerkOnlyChest)
                info->Create(previews);
        }
    }

    void ShopChestOfferDetail::SetChestOffer(Korvel::Framework::Shop::InGameChestProduct* product, int32_t arenaRank)
    {
        // Kept as a raw pointer for BuyClick, so the product has to outlive its display here.
        chestproduct = product;
        if (product == nullptr || product->Chest.Get() == nullptr)
            throw std::logic_error("A shop chest offer needs a chest product with its chest type.");
        // Has to come before the code below, because this call sets the perk-only flag that
        // IsPerkOnlyChest is read for.
        ChestOfferDetail::SetChestOffer(*product->Chest.Get(), PriceOf(*product), product->ProductName());
        // The rank passed in is used for this text alone; the previewed rewards follow the rank
        // from the battle progress service.
        if (Engine::UI::Text* arena = currentArenaText.Get())
            arena->SetText(arenaTerm.GetTranslation() + " " + std::to_string(arenaRank));
        if (Engine::SceneObject* scales = arenaScalesText.Get())
            scales->SetActive(!IsPerkOnlyChest());
        // Centres an element horizontally for perk-only chests and otherwise puts it back. The
        // position is remembered just once, before the first move. An icon at (-120, 40) goes to
        // (0, 40) for a perk-only chest and returns to (-120, 40) for the next ordinary one;
        // remembering it on each call would lose the -120.
        auto place = [this](Engine::UI::LayoutRect* rect, std::optional<Engine::Vector2>& remembered)
        {
            if (rect == nullptr)
                return;
            if (!remembered)
                remembered = rect->AnchoredPosition();
            rect->SetAnchoredPosition(IsPerkOnlyChest() ? Engine::Vector2{0, remembered->y} : *remembered);
        };
        place(chestIconRect.Get(), *defaultChestIconPosition);
        place(glowRect.Get(), *defaultGlowPosition);
    }

    void ShopChestOfferDetail::BuyClick()
    {
        if (!OnBuyClick->Empty())
            OnBuyClick->Invoke(this, chestproduct);
    }

    void CurrencyOfferDetail::SetProduct(Korvel::Framework::Shop::InGameExchangeProduct* shown, bool useMultiplication)
    {
        product = shown;
        // Reset before the counts and the multiplier text are written, since both read it; a new
        // product must not inherit the previous multiplier.
        MultiplyBy = 1;
        if (product == nullptr)
            return;
        // Stays the price of a single exchange. AddMultiply scales a copy of it.
        m_Cost = PriceOf(*product);
        SetPrice(m_Cost, product->ProductName());
        if (Engine::UI::Image* image = CurrencyImage.Get())
            image->SetSprite(SpriteOf(product->Graphic()));
        ShowCounts();
        if (Engine::SceneObject* panel = MultiplyPanel.Get())
        {
            panel->SetActive(useMultiplication);
            if (Engine::UI::Text* text = MultiplyByText.Get())
                text->SetText("x" + std::to_string(MultiplyBy));
        }
    }

    // Never below 1, even without a product, which gives the clamp in AddMultiply a valid range.
    int CurrencyOfferDetail::MaxMultiply() const
    {
        return product != nullptr ? MaxExchangeCount(*product) : 1;
    }

    // Changes the multiplier by a step that may be negative, then refreshes the text, the counts
    // and the cost. From 1, a step of -10 gives -9 and is clamped to 1; a step past the maximum
    // stops at the maximum.
    void CurrencyOfferDetail::AddMultiply(int count)
    {
        // Added in 64 bits so that a large step cannot overflow before the clamp.
        const int64_t wanted = static_cast<int64_t>(MultiplyBy) + count;
        MultiplyBy = static_cast<int>(std::clamp<int64_t>(wanted, 1, MaxMultiply()));
        if (Engine::UI::Text* text = MultiplyByText.Get())
            text->SetText("x" + std::to_string(MultiplyBy));
        ShowCounts();
        if (Runtime::Screens::CurrencyChangeView* cost = Cost.Get())
        {
            // Starting from the unit price keeps steps from compounding: at a price of 100, going
            // from 3 to 4 shows 400, not 300 times 4.
            CurrencyChange multiplied = m_Cost;
            // The cast back to 32 bits loses nothing because MaxExchangeCount bounds the
            // multiplier by this price.
            multiplied.Value = static_cast<int32_t>(static_cast<int64_t>(m_Cost.Value) * MultiplyBy);
            cost->SetCurrencyChange(multiplied);
        }
    }

    // Writes the reward amounts at the current multiplier, in the order of the reward lines.
    // Amounts 50 and 5 at a multiplier of 3 read "x 150  x 15"; a product without rewards gives an
    // empty text.
    void CurrencyOfferDetail::ShowCounts()
    {
        Engine::UI::Text* text = CurrencyCountText.Get();
        if (text == nullptr || product == nullptr)
            return;
        std::string joined;
        for (const CurrencyChange& line : product->Rewards().Rewards)
        {
            if (!joined.empty())
                joined += "  ";
            joined += "x " + std::to_string(static_cast<int64_t>(line.Value) * MultiplyBy);
        }
        text->SetText(joined);
    }

    // The multiplier is not among the arguments; a listener gets this view and the product.
    void CurrencyOfferDetail::BuyClick()
    {
        if (!OnBuyClick->Empty())
            OnBuyClick->Invoke(this, product);
    }

    void ProfileAvatarOfferDetail::SetAvatar(const AvatarOffer& avatarOffer)
    {
        // Done before the early return below, so a changed cost shows up even when the avatar is
        // the same and its icon need not be loaded again.
        SetPrice(avatarOffer.Cost, m_PlayerAvatarCaption.GetTranslation());
        if (avatarOffer.Settings == nullptr || avatarOffer.Settings == m_AvatarSettings)
            return;
        m_AvatarSettings = avatarOffer.Settings;
        if (m_AvatarSettings->Icon.Key().empty())
            return;
        // The load may outlast this view, so the coroutine gets an object reference instead of
        // relying on this. Nothing waits for the task.
        LoadIcon(Engine::ObjectRef<ProfileAvatarOfferDetail>(this),
                 Engine::Catalog::Current().LoadAsync<Engine::SpriteAsset>(m_AvatarSettings->Icon.Key()))
            .Forget();
    }

    // Both parameters are taken by value, so the coroutine has its own copies after the caller has
    // returned.
    Engine::Task<> ProfileAvatarOfferDetail::LoadIcon(Engine::ObjectRef<ProfileAvatarOfferDetail> self,
                                                      Engine::AssetOp<Engine::SpriteAsset> load)
    {
        Engine::Task<> done = load.Completion();
        co_await done;
        // The view is looked up only after the wait, as it may have been destroyed in the
        // meantime.
        ProfileAvatarOfferDetail* view = self.Get();
        Engine::UI::Image* image = view != nullptr ? view->m_AvatarImage.Get() : nullptr;
        if (image == nullptr)
        {
            // With no image to show it, the handle never reaches m_ShownIcon, so ReleaseShownIcon
            // would not find it and it has to be released here.
            Engine::Catalog::Current().Release(load);
            co_return;
        }
        // The old handle goes first, because the assignment below overwrites the one stored copy
        // of it. There is no suspension before SetSprite replaces the old picture.
        view->ReleaseShownIcon();
        *view->m_ShownIcon = load;
        const auto sprite = load.Result();
        // A load without a result clears the image; its handle is stored all the same and released
        // later like any other.
        image->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
    }

    // Emptying the handle after the release makes a second call harmless, for instance when the
    // view is destroyed after the icon was already given back.
    void ProfileAvatarOfferDetail::ReleaseShownIcon()
    {
        if (m_ShownIcon->IsValid())
            Engine::Catalog::Current().Release(*m_ShownIcon);
        *m_ShownIcon = {};
    }

    void ProfileAvatarOfferDetail::OnDestroy()
    {
        // Covers the icon already on display; a load still running is released by LoadIcon when it
        // finds the view gone.
        ReleaseShownIcon();
    }

    void ProfileAvatarOfferDetail::BuyClick()
    {
        if (!OnBuyClick->Empty())
            OnBuyClick->Invoke(this, m_AvatarSettings);
    }
} // namespace Scripts::UI::Shop
