#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Conditions/ConditionInstances.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Shop/CardOffersData.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/ShopCardOfferStrategies.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Settings
{
    class ShopCardOffersDefinition;
}

namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}

namespace Scripts::Runtime::Timers
{
    class ITimersManager;
}

namespace Scripts::Runtime::Shop
{
    // One row of card offers: once its unlock condition holds it offers a card per slot, as
    // bundles of copies for game currency, and renews the whole row whenever its persistent
    // timer runs out. The row's strategies pick the cards, the copies and the prices; the row
    // saves under its definition's key.
    class ShopCardOffersManager final : public IShopCardOffersService,
                                        public Korvel::Framework::Core::IStarteable,
                                        public Boothstrap::IInitializableContext,
                                        public Firebase::PersistentObjectBase<std::shared_ptr<CardOffersData>>
    {
    public:
        ENGINE_DECLARE_BASES(ShopCardOffersManager, IShopCardOffersService, Korvel::Framework::Core::IStarteable,
                             Boothstrap::IInitializableContext);

        // A missing definition, or one without its three strategies, is logged and gives a row
        // that never opens.
        explicit ShopCardOffersManager(std::shared_ptr<const Settings::ShopCardOffersDefinition> definition);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void OnStart() override;
        void DeInitialize() override;

        int SlotCount() const override { return m_SlotCount; }
        int UnlockedSlotCount() const override { return m_SlotsUnlocked; }
        std::vector<std::shared_ptr<ShopCardOffer>> GetOffers() const override { return Offers; }
        void OnOfferPurchased(ShopCardOffer& offer) override;
        bool TryToInit() override;
        Timers::ITimer* GetTimer() const override { return m_Initialized ? myTimer.get() : nullptr; }

        const Settings::ShopCardOffersDefinition* Definition() const { return m_Definition.get(); }

        std::string Key() const override { return m_Key; }
        void OnLoadSuccessful(std::shared_ptr<CardOffersData> data) override;
        void OnLoadUnSuccessful() override;
        // None while the row has no offers.
        std::shared_ptr<CardOffersData> OnSave() override;

        std::vector<std::shared_ptr<ShopCardOffer>> Offers;

    private:
        bool Complete() const;
        void Activate();
        void OnTimerExpired(Timers::ITimer& timer, Engine::TimeSpan late);
        // A card per unlocked slot, each card once; a slot without a card after 3 tries stays
        // empty.
        std::vector<std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard>> SelectCards();
        std::shared_ptr<ShopCardOffer> CreateOffer(std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> card);
        void GenerateOffers();
        // The saved offer rebuilt, or none (logged) when its card no longer resolves.
        std::shared_ptr<ShopCardOffer> Restore(const CardOfferData& saved);
        static bool IsSpell(const Korvel::Framework::MetaCards::IConcreteCard& card);

        std::shared_ptr<const Settings::ShopCardOffersDefinition> m_Definition;
        std::string m_Key;
        Engine::TimeSpan m_CardOfferRefreshInterval;
        int32_t m_SlotsUnlocked = 0;
        int32_t m_SlotCount = 0;
        std::shared_ptr<Timers::ITimer> myTimer;
        std::shared_ptr<Scripts::Shop::IShopCardOfferCardSelectionStrategy> m_CardSelector;
        std::shared_ptr<Scripts::Shop::IShopCardOfferCountingStrategy> m_Counting;
        std::shared_ptr<Scripts::Shop::IShopCardOfferPricingStrategy> m_Pricing;
        Conditions::ConditionInstances m_UnlockCondition;
        bool m_Initialized = false;
        bool m_Subscribed = false;

        Spells::IZelvanSpellCardService* m_SpellCards = nullptr;
        Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Timers::ITimersManager* m_TimersManager = nullptr;
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
    };

    namespace ShopCardOffersDefinitionExtension
    {
        // A new row built from the definition (every call makes a new one).
        std::shared_ptr<ShopCardOffersManager> GetService(
            std::shared_ptr<const Settings::ShopCardOffersDefinition> definition);
    } // namespace ShopCardOffersDefinitionExtension
} // namespace Scripts::Runtime::Shop
