/*
 * Runs one offer of the merchant's popup: it draws the reward and its price, and hands the reward
 * over when the player claims it. Setup fetches the services and has to come before Initialize,
 * which copies one item's settings and derives the price, the button and the reward view from
 * them. A click ends in ClaimReward at once for a free offer, after spending for a paid one, and
 * from the video's callback for an advert. The claim is announced through Messages and recorded in
 * the merchant service under the loaded map and the item's index, so a popup opened later finds it
 * again.
 */
#include "game/Merchant/MerchantPopupReward.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/CatalogSprite.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/Screens/GenericPopupType.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/MerchantPurchaseEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Map/IMapService.h"
#include "game/Map/IMerchantService.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/ChestRewardAmount.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include "framework/Localization/LocalizedTermId.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::Merchant
{
    namespace
    {
        using Map::MapMerchantItemPriceType;
        using Map::MapMerchantItemRewardType;

        // The cast gives null both for settings that are absent and for settings of another type,
        // so either case ends in the same exception and callers get a usable reference.
        Settings::CurrencySettings& Currencies()
        {
            auto* settings = dynamic_cast<Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
            if (settings == nullptr)
                throw std::logic_error("The currency settings are not loaded.");
            return *settings;
        }

        // An id without a currency throws here. A wrong price or reward id therefore stops
        // Initialize instead of leaving a null currency to be met at the claim.
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> CurrencyOf(int32_t id)
        {
            auto currency = Currencies().GetCurrency(id);
            if (currency == nullptr)
                throw std::out_of_range("No currency has the id " + std::to_string(id) + ".");
            return currency;
        }

        // Does nothing for a missing component or owner, so a view may lack some of its parts.
        // SetActive is called only when the state really changes.
        void SetShown(Engine::Component* component, bool shown)
        {
            if (component != nullptr && component->Owner() != nullptr && component->Owner()->ActiveSelf() != shown)
                component->Owner()->SetActive(shown);
        }

        // A missing currency or icon yields a null sprite, which the callers pass on to the image
        // as it is.
        std::shared_ptr<Engine::Render::Sprite> IconOf(const Korvel::Framework::Currencies::GameCurrency* currency)
        {
            return currency != nullptr && currency->Icon.Get() != nullptr ? currency->Icon->Sprite() : nullptr;
        }

        // The mark of a price paid by watching an advert.
        constexpr const char* AdIconAddress = "sprites/shop/ad";

        std::string Translation(const char* term)
        {
            Korvel::Framework::Localization::LocalizedTermId id;
            id.m_TermId = term;
            return id.GetTranslation();
        }
    } // namespace

    // Nothing is checked here. The methods that use a service test it for null themselves: some
    // then fall back to a default, while the chest and unit rewards throw.
    void MerchantPopupReward::Setup(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_UnitCardService = locator.Get<Cards::Units::IZelvanUnitCardService>();
        m_Configuration = locator.Get<Configuration::IZelvanConfiguration>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_MerchantService = locator.Get<Map::IMerchantService>();
        m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        m_AdEventRequest = locator.Get<IAdEventRequest>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_MapService = locator.Get<Map::IMapService>();
        m_CompetitionsService = locator.Get<Competitions::ICompetitionsService>();
    }

    // Reads the claim from the merchant service each time and keeps no copy of its own. The loaded
    // map's id is part of the key, so the same item index on another map is a separate claim.
    // Without either service the offer counts as unclaimed.
    bool MerchantPopupReward::IsClaimed() const
    {
        return m_MerchantService != nullptr && m_MapService != nullptr &&
               m_MerchantService->IsRewardClaimed(m_MapService->LoadedMapId(), m_Settings.MerchantItemIndex);
    }

    // Free and advert offers have no price and give false, so ask this only for paid ones. A
    // balance equal to the price is enough: with a price of 100, a balance of 100 passes and 99
    // does not. True also means that the price, its currency and the inventory are all present,
    // which the spending code relies on.
    bool MerchantPopupReward::CanAfford()
    {
        // The balance itself: asking the wallet would report a shortfall the player never asked about.
        const Korvel::Framework::Currencies::GameCurrency* currency = m_Price ? m_Price->Currency.Get() : nullptr;
        return currency != nullptr && m_CurrencyInventory != nullptr &&
               (*m_CurrencyInventory)[*currency] >= m_Price->Value;
    }

    // The order matters. IsClaimed needs the new item index, the button needs the price, and
    // SetRewardClaimed asks CanAfford, which also reads the price. The reward is built last, and
    // an unknown reward type throws after the button has been set.
    void MerchantPopupReward::Initialize(const Map::MerchantItemSettings& settings)
    {
        m_Settings = settings;
        m_AdPending = false;
        const bool claimed = IsClaimed();
        InitializePrice();
        InitializeButton();
        SetRewardClaimed(claimed);
        switch (m_Settings.RewardType)
        {
        case MapMerchantItemRewardType::Resource:
            InitializeAsCurrency();
            break;
        case MapMerchantItemRewardType::Chest:
            InitializeAsChest();
            break;
        case MapMerchantItemRewardType::Unit:
            InitializeAsUnit();
            break;
        default:
            throw std::out_of_range("RewardType");
        }
        if (Engine::SceneObject* owner = Owner())
        {
            // Puts the offer before the other children of its holder, then makes it fill that
            // holder.
            owner->GetTransform()->SetAsFirstSibling();
            StretchToParent(*owner);
        }
    }

    // Afterwards m_Price holds a value exactly when the offer is paid. InitializePaidButton and
    // the spending code read it without a test of their own because of that.
    void MerchantPopupReward::InitializePrice()
    {
        switch (m_Settings.PriceType)
        {
        case MapMerchantItemPriceType::Paid:
        {
            Korvel::Framework::Currencies::CurrencyChange price;
            price.Currency = CurrencyOf(m_Settings.PriceCurrencyId);
            price.Value = m_Settings.PriceAmount;
            m_Price = price;
            return;
        }
        case MapMerchantItemPriceType::Free:
        case MapMerchantItemPriceType::Ad:
            // Clears a price left by an earlier Initialize on the same object.
            m_Price.reset();
            return;
        }
        // The switch has no default, so a price type outside the enum falls through to this
        // exception.
        throw std::out_of_range("PriceType");
    }

    // Each price type gets its own set of parts: free shows the text alone, paid shows the icon
    // with the amount, and an advert shows the icon alone. The icon's sprite is set for the last
    // two, as the currency or the advert mark.
    void MerchantPopupReward::InitializeButton()
    {
        const MapMerchantItemPriceType type = m_Settings.PriceType;
        SetShown(m_ButtonIcon.Get(), type != MapMerchantItemPriceType::Free);
        SetShown(m_ButtonText.Get(), type == MapMerchantItemPriceType::Free);
        SetShown(m_ButtonAmount.Get(), type == MapMerchantItemPriceType::Paid);
        if (type == MapMerchantItemPriceType::Paid)
            InitializePaidButton();
        else if (type == MapMerchantItemPriceType::Ad)
            if (Engine::UI::Image* icon = m_ButtonIcon.Get())
                icon->SetSprite(Engine::CatalogSprite(AdIconAddress));
    }

    // Call it only when m_Price is set. The colour is picked once, from the balance at this
    // moment: for a price of 100 the amount is white at a balance of 100 and red at 99.
    void MerchantPopupReward::InitializePaidButton()
    {
        if (Engine::UI::Image* icon = m_ButtonIcon.Get())
            icon->SetSprite(IconOf(m_Price->Currency.Get()));
        if (Engine::UI::Text* amount = m_ButtonAmount.Get())
            amount->SetText(Engine::Text::Format(CanAfford() ? "<color=white>{0}</color>" : "<color=red>{0}</color>",
                                                 {m_Price->Value}));
    }

    // Changes what is shown and leaves the stored claim alone. The button goes dead for a claimed
    // offer and for a paid one the player cannot afford, but the overlay follows the claim alone.
    // An unclaimed offer that is too dear thus has a dead button and no overlay.
    void MerchantPopupReward::SetRewardClaimed(bool claimed)
    {
        const bool paidShort = m_Settings.PriceType == MapMerchantItemPriceType::Paid && !CanAfford();
        if (Engine::UI::Button* button = m_Button.Get())
            button->SetInteractable(!claimed && !paidShort);
        if (Engine::SceneObject* overlay = m_ExhaustedOverlay.Get();
            overlay != nullptr && overlay->ActiveSelf() != claimed)
            overlay->SetActive(claimed);
    }

    // RewardId is a currency id here. The amount built is the very object that ClaimReward later
    // hands out, so the figure shown and the figure given come from the same setting.
    void MerchantPopupReward::InitializeAsCurrency()
    {
        auto currency = CurrencyOf(m_Settings.RewardId);
        auto amount = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
        amount->Currency = currency;
        amount->Type = Korvel::Framework::MetaRewards::Amounts::AmountType::Amount;
        // Both ends of the range get the same number, so there is nothing to roll: 250 in the
        // settings means exactly 250.
        amount->MinAmount = amount->MaxAmount = m_Settings.RewardAmount;
        amount->SetAmount(m_Settings.RewardAmount);
        m_RewardAmount = amount;
        if (Engine::UI::Text* text = m_RewardText.Get())
            text->SetText(Engine::Text::Format("\u00d7{0}", {m_Settings.RewardAmount}));
        // The same currency icon goes to the small mark and to the large picture, whichever of
        // them the view has.
        for (Engine::UI::Image* image : {m_RewardIcon.Get(), m_RewardImage.Get()})
            if (image != nullptr)
                image->SetSprite(IconOf(currency.get()));
    }

    // RewardId is a chest id here. The amount built serves the view; at the claim the chest's
    // contents are rolled from m_Chest instead.
    void MerchantPopupReward::InitializeAsChest()
    {
        const Rewards::IRewardChestDefinitions* chests =
            m_Configuration != nullptr ? m_Configuration->ChestDefinitions() : nullptr;
        const Rewards::ZelvanRewardChestReference* reference =
            chests != nullptr ? chests->GetZelvanChest(m_Settings.RewardId) : nullptr;
        // A missing configuration, missing definitions, an unknown id and a reference without an
        // asset all end as null and share the exception below.
        m_Chest = reference != nullptr ? reference->Asset() : nullptr;
        if (m_Chest == nullptr)
            throw std::out_of_range("No chest has the id " + std::to_string(m_Settings.RewardId) + ".");
        auto amount = std::make_shared<Rewards::ChestRewardAmount>();
        amount->Chest = m_Chest;
        // One chest, whatever the sheet's amount says.
        amount->SetAmount(1);
        m_RewardAmount = amount;
        if (Engine::UI::Text* text = m_RewardText.Get())
            text->SetText(Engine::Text::Format("\u00d7{0}", {1}));
        // A chest without a type leaves the picture as it was, whereas a type without an icon sets
        // a null sprite.
        const auto* type = m_Chest->Chest != nullptr ? m_Chest->Chest->Type.Get() : nullptr;
        if (Engine::UI::Image* image = m_RewardImage.Get(); image != nullptr && type != nullptr)
            image->SetSprite(type->Icon.Get() != nullptr ? type->Icon.Get()->Sprite() : nullptr);
        // The small currency mark belongs to currency rewards only.
        SetShown(m_RewardIcon.Get(), false);
        ShowRewardView();
    }

    // RewardId is a unit card id here. Unlike a chest, the card keeps the amount from the
    // settings, both in the text and in the reward that is claimed.
    void MerchantPopupReward::InitializeAsUnit()
    {
        if (m_UnitCardService == nullptr)
            throw std::logic_error("MerchantPopupReward needs the unit card service.");
        const auto card = m_UnitCardService->GetZelvanCard(m_Settings.RewardId);
        if (card == nullptr || card->Card() == nullptr)
            throw std::out_of_range("No unit card has the id " + std::to_string(m_Settings.RewardId) + ".");
        // Has to be set before ShowRewardView, which passes m_RewardAmount to the view.
        m_RewardAmount = Rewards::CardRewardAmount::CreateCardRewardAmount(card->Card(), m_Settings.RewardAmount);
        if (Engine::UI::Text* text = m_RewardText.Get())
            text->SetText(Engine::Text::Format("\u00d7{0}", {m_Settings.RewardAmount}));
        if (Engine::UI::Image* image = m_RewardImage.Get())
            image->SetSprite(card->Card()->Icon());
        SetShown(m_RewardIcon.Get(), false);
        ShowRewardView();
    }

    // Fills the holder with a fresh view of m_RewardAmount. With no holder or no template address
    // the offer simply goes without this view, but an address that cannot be loaded throws.
    void MerchantPopupReward::ShowRewardView()
    {
        Engine::SceneObject* holder = m_RewardViewHolder.Get();
        if (holder == nullptr || m_RewardViewTemplate.empty())
            return;
        // Goes from the last child to the first, so removing one does not shift those still to
        // come. The test comes before the decrement: three children give 2, 1, 0, and none gives
        // no pass at all, so the unsigned index is not used after wrapping.
        for (size_t i = holder->GetTransform()->ChildCount(); i-- > 0;)
            Engine::Destroy(holder->GetTransform()->GetChild(i)->Owner());
        std::string error;
        const auto view = std::dynamic_pointer_cast<Engine::SceneObject>(
            Engine::Catalog::Current().LoadPinned(m_RewardViewTemplate, &error));
        if (view == nullptr)
            throw std::runtime_error("The reward view '" + m_RewardViewTemplate + "' cannot be made: " + error);
        // The loaded object serves as the pattern; only its copy under the holder is stretched and
        // given the reward.
        Engine::SceneObject* shown = Engine::Instantiate(view.get(), holder);
        StretchToParent(*shown);
        if (auto* reward = shown->GetComponent<Rewards::Views::RewardPrefab>())
        {
            // The reward goes in before Uncover, so that the view has its content when it is
            // revealed.
            reward->SetReward(m_RewardAmount);
            reward->Uncover();
        }
    }

    // Anchors at the parent's opposite corners with zero offsets make the rect exactly as large as
    // its parent: in a 300 by 200 parent it becomes 300 by 200. An object without a LayoutRect is
    // left alone.
    void MerchantPopupReward::StretchToParent(Engine::SceneObject& view)
    {
        auto* rect = view.GetComponent<Engine::UI::LayoutRect>();
        if (rect == nullptr)
            return;
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        // The layout is computed at once, so the new size holds right away and does not wait for a
        // later layout pass.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(&view);
    }

    // Picks the way to the reward by price type. Free and paid offers are claimed before this
    // returns, an advert offer only when the video reports back.
    void MerchantPopupReward::OnClaimButtonClicked()
    {
        switch (m_Settings.PriceType)
        {
        case MapMerchantItemPriceType::Free:
            ClaimReward();
            return;
        case MapMerchantItemPriceType::Paid:
            // The balance is asked again because it may have changed since the button was drawn.
            // Passing also proves that m_CurrencyInventory and m_Price can be dereferenced on the
            // spending line.
            if (!CanAfford())
                return;
            // The price is taken first, so ClaimReward is not reached if spending throws.
            m_CurrencyInventory->WithReason(std::string("merchant_purchase"), std::nullopt)->Spend(*m_Price);
            ClaimReward();
            return;
        case MapMerchantItemPriceType::Ad:
            // The callback holds an ObjectRef instead of a plain this, because the popup can be
            // closed while the video runs. If the offer is gone by then, nothing is claimed.
            TryShowAd(
                [self = Engine::ObjectRef<MerchantPopupReward>(this)]
                {
                    if (MerchantPopupReward* offer = self.Get())
                        offer->ClaimReward();
                });
            return;
        }
        throw std::out_of_range("PriceType");
    }

    // Either starts a rewarded video or tells the player that there is none. onSuccess runs only
    // when the video ends with its reward; after a video broken off the offer can be clicked
    // again.
    void MerchantPopupReward::TryShowAd(std::function<void()> onSuccess)
    {
        // One request at a time: the video is still playing.
        if (m_AdPending || IsClaimed())
            return;
        if (m_AdEventRequest != nullptr && m_AdEventRequest->IsRewardedReady())
        {
            // Set before the call, because a callback that arrives during ShowRewarded clears the
            // flag. Set afterwards, it would stay true and block later clicks.
            m_AdPending = true;
            m_AdEventRequest->ShowRewarded(
                [self = Engine::ObjectRef<MerchantPopupReward>(this), onSuccess = std::move(onSuccess)](bool rewarded)
                {
                    // The flag is cleared whether or not the video was rewarded, and before
                    // onSuccess runs. The offer may be gone by now, hence the test.
                    if (MerchantPopupReward* offer = self.Get())
                        offer->m_AdPending = false;
                    if (rewarded && onSuccess)
                        onSuccess();
                },
                "merchant");
            return;
        }
        // Reached when no video is ready. Without a screen holder the click ends silently, since
        // there is nowhere to show the message.
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            return;
        Screens::GenericZelvanScreenData data;
        data.Type = Korvel::Framework::Screens::GenericPopupType::Ok;
        data.Caption = Translation("GenericPopup/GenericPopup_Caption_NoVideo");
        data.Description = Translation("GenericPopup/GenericPopup_Description_NoVideo");
        holder->Show(Screens::GenericZelvanPopup::ID, std::move(data), true);
    }

    // Gives the reward, then records the claim. The guard at the top makes a repeated call
    // harmless: a video callback that fires twice finds the offer claimed the second time and
    // returns. It also returns when the map or merchant service is missing, since the claim could
    // not be recorded.
    void MerchantPopupReward::ClaimReward()
    {
        if (IsClaimed() || m_MapService == nullptr || m_MerchantService == nullptr)
            return;
        using Scripts::Events::RewardsAcquiredArgs;
        RewardsAcquiredArgs::RewardList rewards;
        Korvel::Framework::MetaRewards::RewardChest::RewardChest* openedChest = nullptr;
        Scripts::Events::ChestSource source = Scripts::Events::ChestSource::None;
        // The reward type is asked as well as m_Chest, because m_Chest may still hold a chest from
        // an earlier Initialize of this object.
        if (m_Settings.RewardType == MapMerchantItemRewardType::Chest && m_Chest != nullptr)
        {
            // The roll uses the highest arena reached, or 0 without a progress service.
            const int32_t rank = m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0;
            if (m_RewardService != nullptr)
                rewards = m_RewardService->GetRewards(*m_Chest, rank, {});
            source = GetChestSource();
            openedChest = m_Chest->Chest.get();
            // Competition points for opening the chest join the same list, so they reach the
            // listeners in one message with the chest's contents.
            if (m_CompetitionsService != nullptr)
                if (auto points = m_CompetitionsService->GetRewardForChestOpened(openedChest, source))
                    rewards.push_back(std::move(points));
        }
        else
            rewards.push_back(m_RewardAmount);
        RewardsAcquiredArgs args = RewardsAcquiredArgs::Create(
            std::move(rewards), Scripts::Events::RewardSource::Merchant, m_Settings.MerchantItemIndex, "Merchant", "");
        // args lives on this stack frame, so a listener has to copy whatever it wants to keep.
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &args);
        // openedChest stays null for currency and unit rewards, so they send no CHEST_OPENED. For
        // a chest this comes after REWARDS_ACQUIRED, an order the tests check.
        if (openedChest != nullptr)
            Korvel::Framework::Core::Messages::Publish(Events::ChannelId::CHEST_OPENED, openedChest, source);

        // Records the claim in the service first; the call below then updates this offer's button
        // and overlay.
        m_MerchantService->SetRewardClaimed(m_MapService->LoadedMapId(), m_Settings.MerchantItemIndex, true);
        SetRewardClaimed(true);

        // Sent last, so a listener that asks the merchant service already finds the offer claimed.
        // The event carries a pointer to m_Settings, not a copy, and the event itself is gone
        // after the call.
        Events::MerchantPurchaseEventArgs purchase;
        purchase.MapDefinition =
            m_MapService->CurrentMap() != nullptr ? m_MapService->CurrentMap()->Definition() : nullptr;
        purchase.MerchantItemSettings = &m_Settings;
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Merchant::MERCHANT_PURCHASE, &purchase);
    }

    // Reads the current map on each call, so a changed map type shows at once. With no map the
    // type is MapType::None, for which ChestSourceOf throws.
    Scripts::Events::ChestSource MerchantPopupReward::GetChestSource() const
    {
        const Map::MapDefinition* map = m_MapService != nullptr ? m_MapService->CurrentMapDefinition() : nullptr;
        return Interaction::Behaviours::OpenChestBehaviour::ChestSourceOf(map != nullptr ? map->MapType
                                                                                         : Map::MapType::None);
    }
} // namespace Scripts::Runtime::Merchant
