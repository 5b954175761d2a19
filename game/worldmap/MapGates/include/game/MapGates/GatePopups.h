#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/MapGates/GatePopupData.h"
#include "game/MapGates/VipZoneRewards.h"
#include "game/Popups/DataPopup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Cards
{
    class IMapPromotionService;
    class UnitCard;
} // namespace Scripts::Cards

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}

namespace Scripts::Runtime::Heroes
{
    class Fraction;
}

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Rewards::Views
{
    class RewardPrefab;
}

namespace Scripts::Runtime::Screens
{
    class IShopScreenOpener;
}

namespace Scripts::Runtime::Screens::Popups
{
    // One reward of a zone's summary, or one unit card slot: a count or name and an icon.
    class VipGatePopupItem : public Engine::Behaviour<VipGatePopupItem>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Text;
        Engine::ObjectRef<Engine::UI::Image> Image;
    };

    // A gated zone's summary inside both gate popups: the unit promotion the zone offers and a row
    // of reward items, built at set-up, revealed one by one on show and destroyed on hide.
    class VipGatePopupContentHolder : public Engine::Behaviour<VipGatePopupContentHolder>,
                                      public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(VipGatePopupContentHolder, Boothstrap::IInitializableContext);

        using CurrencyLink = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>;

        // Designer fields; the currencies left empty are the currency settings' ones.
        Engine::ObjectRef<::Scripts::Runtime::Rewards::Views::RewardPrefab> m_Promotion;
        Engine::ObjectRef<Engine::SceneObject> m_PromotionHolder;
        Engine::ObjectRef<Engine::SceneObject> m_RewardHolder;
        Engine::ObjectRef<VipGatePopupItem> m_RewardPrefab;
        CurrencyLink m_GoldCurrency;
        CurrencyLink m_GemsCurrency;
        CurrencyLink m_CompetitionScoreCurrency;
        float m_ShowNextRewardDelay = 0.15f;
        float m_ResourceImageScale = 1;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // A score of 1 or more adds the competition points for opening the zone.
        void Setup(const std::vector<Engine::ObjectRef<Interaction::MapInteractableObject>>& content,
                   int32_t competitionScore);
        void Teardown();
        // Starts the reveal.
        void Show();

        const std::vector<Engine::ObjectRef<VipGatePopupItem>>& RewardInstances() const { return m_RewardInstances; }

    private:
        void InstantiatePromotion(int32_t promotionId);
        void InstantiateRewards(const std::vector<VipZoneReward>& rewards);
        Engine::Routine StartShowingRewards();

        Scripts::Cards::IMapPromotionService* m_Promotions = nullptr;
        std::vector<Engine::ObjectRef<VipGatePopupItem>> m_RewardInstances;
    };

    // What the VIP and premium gate popups share: the price, the zone's summary and a buy button
    // that confirms only when the player holds every entry of the price; a short player is sent to
    // the shop at the first short currency. The gate pays once the popup is closed.
    class GatePurchaseView
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Engine::UI::Text> CostText;
        // Optional: twice the first entry of the price.
        Engine::ObjectRef<Engine::UI::Text> PreviousCostText;
        Engine::ObjectRef<Engine::UI::Text> ContentText;
        Engine::ObjectRef<VipGatePopupContentHolder> ContentHolder;
        Engine::ObjectRef<Engine::UI::Button> BuyButton;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        bool PurchaseConfirmed() const { return m_PurchaseConfirmed; }

    protected:
        void InitializeView(Boothstrap::IZelvanGameContext& context);
        // Shows the first entry of the price; an empty price shows none.
        void SetCost(const std::vector<Korvel::Framework::Currencies::CurrencyChange>& cost);
        // Whether the player holds the price (an empty one he does); else the first short
        // currency, when the price names it.
        bool CanPay(const std::vector<Korvel::Framework::Currencies::CurrencyChange>& cost,
                    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency>& shortCurrency);

        Currencies::ICurrencyInventory* m_Currencies = nullptr;
        Competitions::ICompetitionsService* m_Competitions = nullptr;
        Screens::IShopScreenOpener* m_Shops = nullptr;
        bool m_PurchaseConfirmed = false;
    };

    class VipGatePopup : public DataPopup<VipGatePopup, VipGatePopupData>,
                         public GatePurchaseView,
                         public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(VipGatePopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/VipGatePopup";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Completes once the popup is off the stack.
        Engine::Task<> WaitUntilClosed() { return WaitForHide(); }
        void BuyClick();
        void CloseClick() { CloseScreen(); }
        // Shows the shop at the currency, then closes the popup from under it, unconfirmed.
        Engine::Task<> GoToShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency);

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(VipGatePopupData data) override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
    };

    // The premium zone's popup: the zone's summary with its unit cards; a confirmed purchase
    // announces the opened zone before the gate pays.
    class PremiumGatePopup : public DataPopup<PremiumGatePopup, PremiumGatePopupData>,
                             public GatePurchaseView,
                             public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PremiumGatePopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/PremiumGatePopup";

        // One slot per unit card shown; cards beyond the slots are loaded but not shown.
        std::vector<Engine::ObjectRef<VipGatePopupItem>> UnitItems;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        Engine::Task<> WaitUntilClosed() { return WaitForHide(); }
        void BuyClick();
        void CloseClick() { CloseScreen(); }
        Engine::Task<> GoToShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency);
        // The unit cards of this showing that loaded, in the order of the data's references.
        const std::vector<std::shared_ptr<Scripts::Cards::UnitCard>>& Units() const { return m_Units; }
        // The faction of the first of those cards that names one; none when none does.
        Scripts::Runtime::Heroes::Fraction* ZoneFaction() const;

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(PremiumGatePopupData data) override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        static Engine::Task<std::vector<std::shared_ptr<Scripts::Cards::UnitCard>>> LoadUnits(
            std::vector<Engine::AssetRef> references);
        void ShowUnits();

        Map::IMapService* m_Maps = nullptr;
        Adventure::IAdventureService* m_Adventure = nullptr;
        std::vector<std::shared_ptr<Scripts::Cards::UnitCard>> m_Units;
    };
} // namespace Scripts::Runtime::Screens::Popups
