/*
 * Asks whether to open a chest at once, for currency or, in some cases, for part of its time by
 * watching an ad. OnSetupBeforeShow stores the chest, price and slot, and the later steps read
 * these members. UnlockClick pays, or opens the shop when the player has too little;
 * OnAdSkipClicked shows an ad and OnAdSkip takes the time off. Both ways report success through
 * ReportUnlock before the popup closes. BuildTemplate creates the layout and RegisterTemplate
 * makes it available under TemplateAddress.
 */
#include "game/ChestSlots/ChestUnlockPopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/LocalizedText.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ChestSlotUnlockedArgs.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardScreens/RewardInfoTemplate.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Screens/IShopScreenOpener.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/ArenaChestsSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/ShopUI/ShopTemplates.h"

#include <utility>

namespace Scripts::Runtime::ChestSlots
{
    namespace
    {
        using Korvel::Framework::Logging::LoggingConfiguration;

        // Points into the service's current config and owns nothing, so the callers fetch it anew
        // instead of storing it. Null means no service or no config.
        const RemoteConfig::ArenaChestSkipConfig* SkipConfig(const RemoteConfig::IZelvanRemoteConfigService* remote)
        {
            const auto* config = remote != nullptr ? remote->Config() : nullptr;
            return config != nullptr ? &config->ArenaChestSkipConfig : nullptr;
        }

        // Falls back to 1, meaning unscaled, when the settings are missing, of another type, or
        // hold a scale of 0 or less, which would wipe out the skip time or turn it negative.
        float OpenTimeScale()
        {
            const auto* settings =
                dynamic_cast<const Settings::ArenaChestsSettings*>(Settings::SettingsManager::ArenaChestsSettings());
            return settings != nullptr && settings->ArenaChestsOpenTimeScale > 0 ? settings->ArenaChestsOpenTimeScale
                                                                                 : 1.0f;
        }

        // A label that shows its term's text; the English words stay as the fallback.
        Engine::UI::Text* TermLabel(Engine::SceneObject* parent, const char* name, const char* term,
                                    const char* english, int size, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
        {
            Engine::UI::Text* label = Screens::TemplateLabel(parent, name, english, size, anchorMin, anchorMax);
            label->Owner()->AddComponent<Engine::LocalizedText>()->SetTerm(term);
            return label;
        }

        Engine::UI::Button* TermButton(Engine::SceneObject* parent, const char* name, const char* term,
                                       const char* english, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                       Engine::Color color)
        {
            Engine::UI::Button* button = Screens::TemplateButton(parent, name, english, anchorMin, anchorMax, color);
            // The search includes inactive children. A button without a label stays as it is, with
            // no term attached.
            if (auto* label = button->Owner()->GetComponentInChildren<Engine::UI::Text>(true))
                label->Owner()->AddComponent<Engine::LocalizedText>()->SetTerm(term);
            return button;
        }
    } // namespace

    // A lookup may give null. That is tolerated here and checked where each service is used, so a
    // missing one disables its own feature and not the whole popup.
    void ChestUnlockPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_AdRequestService = locator.Get<IAdEventRequest>();
        m_SlotService = locator.Get<IZelvanChestSlotsService>();
        m_ZelvanRemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
        m_Shops = locator.Get<Screens::IShopScreenOpener>();
        if (::Scripts::UI::Shop::ChestOfferDetail* detail = OfferDetail.Get())
        {
            detail->Initialize(context);
            // The price is coloured by what the player owns.
            if (Screens::CurrencyChangeView* price = detail->Cost.Get())
                price->Initialize(context);
        }
    }

    // Has to finish before OnShow, which decides on the ad button from the chest and slot stored
    // here. Nothing is awaited, so it runs through in one go.
    Engine::Task<> ChestUnlockPopup::OnSetupBeforeShow(Screens::Popups::ChestUnlockScreenData data)
    {
        chest = std::move(data.Chest);
        cost = std::move(data.Price);
        slotIndex = data.SlotIndex;
        // Reads the members, since data has been moved from by now.
        if (::Scripts::UI::Shop::ChestOfferDetail* detail = OfferDetail.Get(); detail != nullptr && chest != nullptr)
            detail->SetChestOffer(*chest, cost, "");
        if (Engine::UI::Text* label = AdSkipButtonText.Get())
            label->SetText(SkipTermId.GetTranslation() + " " + FormatSkipDuration(SkipDuration()));
        co_return;
    }

    // The ad offer is decided at this moment. If the slot changes state while the popup is open,
    // the button stays as it was.
    void ChestUnlockPopup::OnShow(bool isOnTop)
    {
        m_Visible = isOnTop;
        Engine::UI::Button* button = AdSkipButton.Get();
        if (button == nullptr)
            return;
        // Added on show and removed in OnHide. The pair must stay balanced, or a popup shown again
        // would react twice to one press.
        button->onClick.AddListener({this, &ChestUnlockPopup::OnAdSkipClicked});
        button->Owner()->SetActive(AdSkipOffered());
    }

    void ChestUnlockPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        (void)stayOnStack;
        (void)isOnTop;
        m_Visible = false;
        if (Engine::UI::Button* button = AdSkipButton.Get())
            button->onClick.RemoveListener({this, &ChestUnlockPopup::OnAdSkipClicked});
    }

    bool ChestUnlockPopup::AdSkipOffered() const
    {
        const auto* type = chest != nullptr ? chest->Type.Get() : nullptr;
        // Compares the type's plain unlock time, without the scale that SkipDuration applies. A
        // chest at exactly the minimum gets no offer.
        if (type == nullptr || type->UnlockTime.TimeSpan().TotalMinutes() <= AdSkipMinimumMinutes)
            return false;
        const RemoteConfig::ArenaChestSkipConfig* skip = SkipConfig(m_ZelvanRemoteConfigService);
        if (skip == nullptr || !skip->AdSkipEnabled || m_SlotService == nullptr)
            return false;
        // The limit is a float and must be strictly above the number used: with a limit of 2, the
        // offer stands after 0 or 1 skips and ends after 2. Written as a negation, it also refuses
        // a limit that is not a number.
        if (!(skip->MaxSkipsPerSlot > static_cast<float>(m_SlotService->GetSkipsUsedOnSlot(slotIndex))))
            return false;
        // Time can be taken only from a slot that is being processed, so a waiting or finished
        // chest shows no ad button.
        return m_SlotService->GetSlotState(slotIndex) == SlotState::Processing;
    }

    // Unlock time times scale times portion: 180 minutes with a scale of 0.5 and a portion of 0.5
    // gives 45 minutes. Used both for the button text and for the skip itself, so the two agree as
    // long as settings and config do not change in between.
    Engine::TimeSpan ChestUnlockPopup::SkipDuration() const
    {
        const auto* type = chest != nullptr ? chest->Type.Get() : nullptr;
        if (type == nullptr)
            return Engine::TimeSpan::Zero();
        const RemoteConfig::ArenaChestSkipConfig* skip = SkipConfig(m_ZelvanRemoteConfigService);
        // Without a remote config the portion is the default written in the config type.
        const float portion = skip != nullptr ? skip->SkipPortion : RemoteConfig::ArenaChestSkipConfig{}.SkipPortion;
        return Engine::TimeSpan::FromMilliseconds(type->UnlockTime.TimeSpan().TotalMilliseconds() *
                                                  static_cast<double>(OpenTimeScale()) * static_cast<double>(portion));
    }

    // Uses the largest unit reached and the smaller ones after it, zeros included: 1500 minutes
    // give "1d 1h 0m", 90 give "1h 30m", 5 give "5m". Seconds are dropped, and less than a minute
    // gives an empty text.
    std::string ChestUnlockPopup::FormatSkipDuration(Engine::TimeSpan duration)
    {
        const std::string days = std::to_string(duration.Days());
        const std::string hours = std::to_string(duration.Hours());
        const std::string minutes = std::to_string(duration.Minutes());
        if (duration.TotalDays() >= 1)
            return days + "d " + hours + "h " + minutes + "m";
        if (duration.TotalHours() >= 1)
            return hours + "h " + minutes + "m";
        if (duration.TotalMinutes() >= 1)
            return minutes + "m";
        return "";
    }

    // Ends in one of three ways: paid and closed, shop opened, or nothing but a warning. Without
    // an inventory or a currency the press has no effect.
    void ChestUnlockPopup::UnlockClick()
    {
        const Korvel::Framework::Currencies::GameCurrency* currency = cost.Currency.Get();
        if (m_CurrencyInventory == nullptr || currency == nullptr)
            return;
        if (m_CurrencyInventory->HasEnough(*currency, cost.Value, std::string(CheckSource)))
        {
            // The payment comes before the report, so listeners hear of the unlock after the price
            // is spent. No call goes to the slots service here; slot, chest and cost travel in the
            // message.
            m_CurrencyInventory->WithReason(std::string(UnlockReason), std::nullopt)->Spend(*currency, cost.Value);
            ReportUnlock();
            CloseScreen();
            return;
        }
        // Too little currency. The popup stays open while the shop is being shown and closes
        // afterwards; the purchase is not tried again, so the player has to come back to the
        // chest.
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        if (m_Shops == nullptr || holder == nullptr)
        {
            LoggingConfiguration::GetLogger<ChestUnlockPopup>().Warning(
                "Not enough {} to open the chest now, and no shop to offer", currency->Name());
            return;
        }
        ShopThenClose(Engine::ObjectRef<ChestUnlockPopup>(this), m_Shops->ShowShopAt(*holder, cost.Currency.Shared()))
            .Forget();
    }

    // Showing the shop can outlast the popup, so the popup is looked up again after the wait and
    // left alone if it is gone.
    Engine::Task<> ChestUnlockPopup::ShopThenClose(Engine::ObjectRef<ChestUnlockPopup> popup, Engine::Task<> shown)
    {
        co_await shown;
        if (ChestUnlockPopup* open = popup.Get())
            open->CloseScreen();
    }

    void ChestUnlockPopup::OnAdSkipClicked()
    {
        if (m_AdRequestService == nullptr)
            return;
        // The ad answers later through the callback, when this popup may no longer exist, so the
        // callback holds an ObjectRef and not this.
        Engine::ObjectRef<ChestUnlockPopup> popup(this);
        m_AdRequestService->ShowRewarded(
            [popup](bool rewarded)
            {
                if (ChestUnlockPopup* open = popup.Get())
                    open->OnAdSkip(rewarded);
            },
            AdPlacement);
    }

    // The order of the conditions matters: the service is asked to skip time only after a rewarded
    // ad, and the unlock is reported only if that call returns true.
    void ChestUnlockPopup::OnAdSkip(bool rewarded)
    {
        // Only a watched ad takes time off; any answer closes the popup.
        if (rewarded && m_SlotService != nullptr &&
            m_SlotService->SkipTimeFromProcessingSlot(slotIndex, SkipDuration()))
            ReportUnlock();
        CloseScreen();
    }

    // Callers run this before CloseScreen, while chest and cost are still the ones shown, because
    // the message is built from pointers to these members.
    void ChestUnlockPopup::ReportUnlock()
    {
        Korvel::Framework::Core::Messages::Publish(
            Events::ChannelId::CHEST_UNLOCKED, Events::ChestSlotUnlockedArgs::Create(slotIndex, chest.get(), &cost));
        // The reminder that the chest is ready has lost its purpose once the unlock is reported.
        Notifications::NotificationsHelper::Cancel(Notifications::NotificationsHelper::ChestReadyNotificationId);
    }

    // The chest with its price and contents, the ad skip under it, then "Open for" and "Close".
    Engine::SceneObject* ChestUnlockPopup::BuildTemplate()
    {
        namespace Templates = ::Scripts::UI::Shop::Templates;
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("ChestUnlockPopup");
        auto* popup = Screens::AddPopupOverCanvas<ChestUnlockPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            Screens::TemplateBox(root, "Panel", {0.05f, 0.2f}, {0.95f, 0.8f}, Templates::PanelColor)->Owner();
        TermLabel(panel, "Caption", "ChestUnlock/Caption", "Open this chest now?", 32, {0.05f, 0.88f}, {0.95f, 0.98f})
            ->SetColor(Templates::Gold);

        Engine::SceneObject* offer = Templates::Area(panel, "ChestOfferDetail", {0, 0.38f}, {1, 0.88f});
        auto* detail = offer->AddComponent<ChestUnlockOfferDetail>();
        detail->ChestImage = Templates::Picture(offer, "Chest", {0.06f, 0.2f}, {0.44f, 0.95f});
        detail->RewardInfo =
            Screens::Rewards::BuildRewardInfoPanel(offer, {0.48f, 0.05f}, {0.96f, 0.95f}, {0.12f, 0.14f, 0.2f, 0.95f});
        popup->OfferDetail = detail;

        // Created without text or click handler: OnSetupBeforeShow writes the label and OnShow
        // adds the listener. The unlock and close buttons are bound right here instead.
        Engine::UI::Button* skip = Screens::TemplateButton(panel, "AdSkip", "", {0.1f, 0.26f}, {0.9f, 0.36f},
                                                           Screens::TemplateButtonColor, 22);
        popup->AdSkipButton = skip;
        popup->AdSkipButtonText = skip->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
        popup->SkipTermId = Korvel::Framework::Localization::LocalizedTermId("ChestUnlock/Skip", "Watch an ad to skip");

        Engine::UI::Button* unlock = TermButton(panel, "Unlock", "Button/Open_for", "Open for", {0.1f, 0.14f},
                                                {0.5f, 0.24f}, Templates::BuyColor);
        // The price view belongs to the offer detail but sits in the panel, right of the unlock
        // button (0.52 to 0.9 next to 0.1 to 0.5), so that both read as one line.
        detail->Cost = Templates::CostView(panel, {0.52f, 0.14f}, {0.9f, 0.24f}, 26);
        unlock->onClick.Bind(popup, &ChestUnlockPopup::UnlockClick);
        popup->UnlockButton = unlock;

        Engine::UI::Button* close =
            TermButton(panel, "Close", "Button/Close", "Close", {0.3f, 0.02f}, {0.7f, 0.11f}, Templates::CloseColor);
        close->onClick.Bind(popup, &ChestUnlockPopup::CloseClick);
        popup->CloseButton = close;
        return root;
    }

    // Hands over the builder function, not a finished object, so registering creates no popup by
    // itself here.
    void ChestUnlockPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &ChestUnlockPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::ChestSlots
