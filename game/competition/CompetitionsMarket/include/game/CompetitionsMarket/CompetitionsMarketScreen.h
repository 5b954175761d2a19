#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Screens/ScreenWidget.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Competitions/CompetitionMarketSlot.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Cards::Units
{
    class IUnitCardsPlayerDatabase;
}

namespace Scripts::Runtime::Competitions
{
    class CompetitionsMarketService;

    // One offer of the competitions market: its reward, the stock left, the price and the buy
    // button, locked while the arena rank is too low. Each template is made for one reward type.
    class CompetitionsMarketPurchaseSlot
        : public Engine::Behaviour<CompetitionsMarketPurchaseSlot, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        static constexpr const char* PurchasedTerm = "Button/Purchased";
        static constexpr const char* ArenaRankRequiredTerm = "Competitions/Arena_Required";

        RewardType m_SlotType = RewardType::Currency;
        Engine::ObjectRef<Engine::UI::Image> m_Icon;
        // The name and rarity parts are optional.
        Engine::ObjectRef<Engine::UI::Text> m_ItemName;
        Engine::ObjectRef<Engine::UI::Text> m_RarityName;
        Engine::ObjectRef<Engine::UI::Image> m_RarityColor;
        Engine::ObjectRef<Engine::UI::Text> m_RewardCount;
        Engine::ObjectRef<Engine::UI::Text> m_RemainingCount;
        Engine::ObjectRef<Engine::UI::Text> m_PriceValue;
        Engine::ObjectRef<Engine::UI::Image> m_PriceCurrency;
        Engine::ObjectRef<Engine::SceneObject> m_LockedOverlay;
        Engine::ObjectRef<Engine::UI::Text> m_LockedOverlayText;
        Engine::ObjectRef<Engine::SceneObject> m_PurchasedOverlay;
        Engine::ObjectRef<Engine::UI::Button> m_BuyButton;
        std::string m_ArenaRankRequiredText = ArenaRankRequiredTerm;
        std::string m_PurchasedText = PurchasedTerm;

        // (the slot, its offer) when buy is pressed on a buyable offer.
        Engine::Transient<Engine::Event<CompetitionsMarketPurchaseSlot*, const CompetitionMarketSlot&>> OnClick;

        RewardType SlotType() const { return m_SlotType; }
        const CompetitionMarketSlot& Offer() const { return *m_Offer; }
        bool IsBuyEnabled() const { return *m_IsBuyEnabled; }
        int32_t SlotIndex() const { return *m_SlotIndex; }

        void Setup(const CompetitionMarketSlot& offer, int32_t playerArenaRank, int32_t arenaRankRequirement,
                   int32_t slotIndex);
        void SetRarity(const std::string& rarityName, Engine::Color color);
        void SetItemName(const std::string& value);
        void HideRarity();
        void LoadIcon(const Engine::AssetRef& sprite);
        // Bound to the buy button.
        void OnBuyButtonClick();

        // A slot for the reward type, with every optional part.
        static CompetitionsMarketPurchaseSlot* Build(Engine::SceneObject* parent, RewardType type);

    protected:
        void OnDestroy() override;

    private:
        void SetButtonInteractable(bool interactable);
        void ReleaseCachedIcon();
        static Engine::Task<> ShowLoadedIcon(Engine::ObjectRef<CompetitionsMarketPurchaseSlot> self,
                                             Engine::AssetOp<Engine::SpriteAsset> load);

        Engine::Transient<CompetitionMarketSlot> m_Offer;
        Engine::Transient<Engine::AssetOp<Engine::SpriteAsset>> m_CachedIcon;
        Engine::Transient<bool> m_IsBuyEnabled;
        Engine::Transient<int32_t> m_SlotIndex;
    };

    // The competitions market: the weekly and the monthly offers on two tabs, the time until the
    // shown tab resets and the player's arena. A purchase is confirmed on the shop's item popup,
    // made by the market service and its reward shown on the chest reward popup.
    class CompetitionsMarketScreen : public Korvel::Framework::Screens::ScreenView<CompetitionsMarketScreen>,
                                     public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionsMarketScreen, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CompetitionsMarketScreen";
        using Slot = CompetitionsMarketPurchaseSlot;

        // The products that carry an offer into the item popup, under the offer's own name.
        class CompetitionsMarketExchangeProduct
            : public Engine::DataAssetOf<CompetitionsMarketExchangeProduct,
                                         Korvel::Framework::Shop::InGameExchangeProduct>
        {
        public:
            std::string ProductNameOverride;
            std::string ProductName() const override { return ProductNameOverride; }
        };
        class CompetitionsMarketChestProduct
            : public Engine::DataAssetOf<CompetitionsMarketChestProduct, Korvel::Framework::Shop::InGameChestProduct>
        {
        public:
            std::string ProductNameOverride;
            std::string ProductName() const override { return ProductNameOverride; }
        };

        Engine::ObjectRef<Engine::UI::Text> m_RemainingTimeText;
        Engine::ObjectRef<Engine::UI::Text> m_ArenaLevelText;
        Engine::ObjectRef<Engine::UI::Button> m_WeeklyButton;
        Engine::ObjectRef<Engine::UI::Button> m_MonthlyButton;
        Engine::ObjectRef<Engine::UI::Button> m_CloseButton;
        Engine::ObjectRef<Engine::SceneObject> m_OffersContainer;
        Engine::ObjectRef<Slot> m_HeroSlotPrefab;
        Engine::ObjectRef<Slot> m_UnitSlotPrefab;
        Engine::ObjectRef<Slot> m_CurrencySlotPrefab;
        Engine::ObjectRef<Slot> m_AvatarSlotPrefab;
        Engine::ObjectRef<Slot> m_ChestSlotPrefab;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        bool IsMonthlyActive() const { return *m_IsMonthlyActive; }
        // Index i holds the slot of offer i of that assortment.
        const std::vector<Engine::ObjectRef<Slot>>& WeeklyCards() const { return *m_WeeklyCards; }
        const std::vector<Engine::ObjectRef<Slot>>& MonthlyCards() const { return *m_MonthlyCards; }

        void OnWeeklyClick();
        void OnMonthlyClick();
        void CloseClick() { CloseScreen(); }
        // The purchase of the slot's offer, once the item popup and the reward popup are gone.
        Engine::Task<> ShowOfferPopup(Slot* purchaseSlot, CompetitionMarketSlot offer);

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnCleanUp() override;

    private:
        void SetupOffers(std::vector<CompetitionMarketSlot>& offers, std::vector<Engine::ObjectRef<Slot>>& slots,
                         bool shown);
        void ActivateWeeklyTab();
        void ShowTab(bool monthly);
        void OnWeeklyReset();
        void OnMonthlyReset();
        void OnSlotClick(Slot* slot, const CompetitionMarketSlot& offer);
        void Connect(Slot* slot);
        void DisconnectAll();
        Slot* PrefabFor(RewardType type) const;
        int32_t ArenaRank() const;

        CompetitionsMarketService* m_CompetitionsMarketService = nullptr;
        Cards::Units::IUnitCardsPlayerDatabase* m_UnitCardsDatabase = nullptr;
        Arena::IBattleProgressService* m_BattleProgressService = nullptr;
        Engine::Transient<bool> m_IsMonthlyActive;
        Engine::Transient<bool> m_Connected;
        Engine::Transient<std::vector<Engine::ObjectRef<Slot>>> m_WeeklyCards;
        Engine::Transient<std::vector<Engine::ObjectRef<Slot>>> m_MonthlyCards;
    };

    // The button that opens the competitions market over the screen it sits on.
    class CompetitionsShopButton final
        : public Engine::Behaviour<CompetitionsShopButton, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        void OnClicked();

        // Makes the button open the market: the widget goes on the button's object.
        static CompetitionsShopButton* Attach(Engine::UI::Button& button);
    };
} // namespace Scripts::Runtime::Competitions
