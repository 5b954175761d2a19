#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/ChestUnlockScreenData.h"
#include "game/ShopUI/OfferDetails.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime
{
    class IAdEventRequest;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Screens
{
    class IShopScreenOpener;
}

namespace Scripts::Runtime::ChestSlots
{
    class IZelvanChestSlotsService;

    // The unlock popup's view of the chest, its price and what it may hold.
    class ChestUnlockOfferDetail final
        : public Engine::Behaviour<ChestUnlockOfferDetail, ::Scripts::UI::Shop::ChestOfferDetail>
    {
    };

    // Offers to finish a slot's unlock now for the price, or, while it unlocks, to cut part of the
    // time for a rewarded ad. It opens nothing itself: an unlock is reported on CHEST_UNLOCKED and
    // the slot service opens the slot.
    class ChestUnlockPopup final
        : public Korvel::Framework::Screens::ScreenView<ChestUnlockPopup, Screens::Popups::ChestUnlockScreenData>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ChestUnlockPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/ChestUnlockPopup";
        static constexpr const char* AdPlacement = "chest_slot_unlock";
        static constexpr const char* UnlockReason = "chest_speedup_unlock";
        static constexpr const char* CheckSource = "ChestUnlock";
        // The ad skip is offered only for chests that take longer than this to unlock.
        static constexpr double AdSkipMinimumMinutes = 15;

        // Designer fields.
        Engine::ObjectRef<::Scripts::UI::Shop::ChestOfferDetail> OfferDetail;
        Engine::ObjectRef<Engine::UI::Button> AdSkipButton;
        Engine::ObjectRef<Engine::UI::Text> AdSkipButtonText;
        // The first words of the ad skip's label; the time it takes off follows.
        Korvel::Framework::Localization::LocalizedTermId SkipTermId;
        // Template controls: the unlock for the price and the close.
        Engine::ObjectRef<Engine::UI::Button> UnlockButton;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Pays and reports the unlock, or sends a short player to the shop.
        void UnlockClick();
        void OnAdSkipClicked();
        // The rewarded ad's answer: only a watched ad takes the time off; the popup closes anyway.
        void OnAdSkip(bool rewarded);
        void CloseClick() { CloseScreen(); }

        // How much of the chest's unlock one ad takes off.
        Engine::TimeSpan SkipDuration() const;
        // "1d 2h 5m", "1h 30m", "12m", or nothing under a minute.
        static std::string FormatSkipDuration(Engine::TimeSpan duration);

        int32_t SlotIndex() const { return slotIndex; }
        // Shown on top of the stack.
        bool Visible() const { return m_Visible; }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(Screens::Popups::ChestUnlockScreenData data) override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        bool AdSkipOffered() const;
        void ReportUnlock();
        static Engine::Task<> ShopThenClose(Engine::ObjectRef<ChestUnlockPopup> popup, Engine::Task<> shown);

        IAdEventRequest* m_AdRequestService = nullptr;
        IZelvanChestSlotsService* m_SlotService = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        Screens::IShopScreenOpener* m_Shops = nullptr;
        Korvel::Framework::Currencies::CurrencyChange cost;
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardChest::RewardChest> chest;
        int32_t slotIndex = 0;
        bool m_Visible = false;
    };
} // namespace Scripts::Runtime::ChestSlots
