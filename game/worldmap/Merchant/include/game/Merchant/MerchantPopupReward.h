/*
 * Declares the view of a single merchant offer. The public object references are filled in while
 * the offer's template is built; afterwards MerchantPopup calls Setup with the game context and
 * then Initialize with one item's settings. From then on the view keeps its own settings, reward,
 * price and claim state, and the claim button leads into OnClaimButtonClicked. The accessors let
 * other code read that state without changing it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Settings/MerchantSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::Boothstrap
{
    // Forward declarations are enough here, since the header uses these types just through
    // pointers, references and a shared_ptr. Code that calls their methods has to include the real
    // headers.
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime
{
    class IAdEventRequest;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
    class IMerchantService;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
    class ZelvanRewardChest;
} // namespace Scripts::Runtime::Rewards

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Merchant
{
    // One of the merchant's three offers: what it grants (a currency amount, a chest, a unit
    // card), its price (free, a rewarded video, a currency) and, once taken, its claimed look.
    // The claim publishes the rewards for the reward commands to grant; the offer itself adds
    // nothing to the wallet.
    class MerchantPopupReward final : public Engine::Behaviour<MerchantPopupReward>
    {
    public:
        using IRewardAmount = Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;

        // Covers the whole offer with a dimmed "Claimed" label; the template creates it inactive.
        Engine::ObjectRef<Engine::SceneObject> m_ExhaustedOverlay;
        // The reward text, icon and image are filled in together, and just for a face built
        // without a reward view. Otherwise all three stay empty references, so check them before
        // use.
        Engine::ObjectRef<Engine::UI::Text> m_RewardText;
        Engine::ObjectRef<Engine::UI::Image> m_RewardIcon;
        Engine::ObjectRef<Engine::UI::Image> m_RewardImage;
        Engine::ObjectRef<Engine::UI::Button> m_Button;
        Engine::ObjectRef<Engine::UI::Text> m_ButtonText;
        Engine::ObjectRef<Engine::UI::Text> m_ButtonAmount;
        Engine::ObjectRef<Engine::UI::Image> m_ButtonIcon;
        // Chest and unit offers: the reward view template shown under the holder.
        Engine::ObjectRef<Engine::SceneObject> m_RewardViewHolder;
        std::string m_RewardViewTemplate;

        // Has to run before Initialize; the service pointers below are null until they are looked
        // up.
        void Setup(Boothstrap::IZelvanGameContext& context);
        void Initialize(const Map::MerchantItemSettings& settings);
        void OnClaimButtonClicked();
        void ClaimReward();
        // Takes its own copy of the callback, so the caller's function object need not outlive the
        // call.
        void TryShowAd(std::function<void()> onSuccess);
        Scripts::Events::ChestSource GetChestSource() const;

        // The first three accessors return references into this component, so don't keep them past
        // its life. RewardAmount can hold null and Price can be empty, because both start out that
        // way.
        const Map::MerchantItemSettings& Settings() const { return m_Settings; }
        const std::shared_ptr<IRewardAmount>& RewardAmount() const { return m_RewardAmount; }
        const std::optional<Korvel::Framework::Currencies::CurrencyChange>& Price() const { return m_Price; }
        bool AdPending() const { return m_AdPending; }

    private:
        bool IsClaimed() const;
        bool CanAfford();
        void InitializePrice();
        void InitializeButton();
        void InitializePaidButton();
        void SetRewardClaimed(bool claimed);
        void InitializeAsCurrency();
        void InitializeAsChest();
        void InitializeAsUnit();
        void ShowRewardView();
        void StretchToParent(Engine::SceneObject& view);

        Map::MerchantItemSettings m_Settings;
        std::shared_ptr<IRewardAmount> m_RewardAmount;
        // An empty optional means that no currency price is set, which is different from a price
        // whose amount is zero.
        std::optional<Korvel::Framework::Currencies::CurrencyChange> m_Price;
        std::shared_ptr<Rewards::ZelvanRewardChest> m_Chest;
        bool m_AdPending = false;

        // The service pointers are borrowed: this class doesn't own them, and each one is null at
        // first.
        Cards::Units::IZelvanUnitCardService* m_UnitCardService = nullptr;
        Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Map::IMerchantService* m_MerchantService = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        IAdEventRequest* m_AdEventRequest = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Map::IMapService* m_MapService = nullptr;
        Competitions::ICompetitionsService* m_CompetitionsService = nullptr;
    };
} // namespace Scripts::Runtime::Merchant
