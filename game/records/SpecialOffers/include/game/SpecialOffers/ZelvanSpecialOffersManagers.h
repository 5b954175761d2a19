#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "framework/SpecialOffers/SpecialOffersManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"
#include "game/SpecialOffers/SpecialOfferDefinitions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
}

namespace Scripts::Runtime::Shop
{
    class IZelvanShopDataService;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using OffersWithPrefab = std::vector<std::shared_ptr<ISpecialOfferWithPrefab>>;

    // An offers manager of the game: its lists as offers with a view of their own.
    class IZelvanSpecialOfferManager
        : public virtual Korvel::Framework::Shop::SpecialOffers::ISpecialOffersManager<Boothstrap::IZelvanGameContext>
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanSpecialOfferManager, Korvel::Framework::Core::IService);

        // The active and the not yet shown offers that have a view (refreshed first).
        virtual OffersWithPrefab GetActiveWithPrefab() = 0;
        virtual OffersWithPrefab GetNotShownWithPrefab() = 0;
    };

    // The offers manager of the game's first offer design: arena offers on a new arena or
    // around the first-offer score, and every TimedOfferInterval a bundle (by chance) or an
    // offer of the range holding the last store purchase. A scene may hold it; no installer
    // makes one.
    class ZelvanSpecialOffersManager final
        : public Engine::Behaviour<
              ZelvanSpecialOffersManager,
              Korvel::Framework::Shop::SpecialOffers::SpecialOffersManager<Boothstrap::IZelvanGameContext>>,
          public virtual IZelvanSpecialOfferManager,
          public virtual Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<
              std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::SpecialOffersData>,
              std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::SpecialOffersData>>
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanSpecialOffersManager, IZelvanSpecialOfferManager);

        std::string Key() const override { return PersistentDataKey; }
        std::string MigrationKey() const override { return OldMigrationPersistentDataKey; }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // A manager destroyed before DeInitialize leaves no listener behind.
        void OnDestroy() override { Unsubscribe(); }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        void Load() override;
        void Save() override;
        // The old record has the same shape.
        void OnMigratedLoaded(Record data) override { OnLoadSuccessful(std::move(data)); }

        OffersWithPrefab GetActiveWithPrefab() override;
        OffersWithPrefab GetNotShownWithPrefab() override;

        void OnArenaChange(::Scripts::Events::PlayerMovedArenaArgs* args);
        void OnScoreEarned(int32_t score);
        // A random offer of the rank's first definition, added at once.
        void AddArenaOffer(int32_t arena);
        // A random bundle, added at once.
        void AddMultipleOffer();

        // Designer fields.
        std::string PersistentDataKey;
        std::string OldMigrationPersistentDataKey;
        int32_t FirstOfferScore = 0;
        int32_t MultipleOfferChance = 0;
        std::vector<ArenaSpecialOfferDefinition> ArenaSpecialOffers;
        std::vector<PaymentRangeSpecialOfferDefinition> PaymentRangedOffers;
        std::vector<MultipleSpecialOfferDefinition> MultipleOffers;

    protected:
        // Every arena, payment-range and bundle offer, each object once.
        SpecialOfferList AllOffers() override;
        std::shared_ptr<ISpecialOffer> GetNewOffer() override;

    private:
        std::shared_ptr<ISpecialOffer> RandomBundle() const;
        void Unsubscribe();

        Engine::Transient<const IZelvanShopDataService*> m_ZelvanShopDataService{nullptr};
        Engine::Transient<Boothstrap::IZelvanGameContext*> m_Context{nullptr};
        Engine::Transient<bool> m_Subscribed{false};
    };

    // The offers manager of a timed event's bundles, one at random every TimedOfferInterval.
    class TimedEventSpecialOfferManager final
        : public Engine::Behaviour<
              TimedEventSpecialOfferManager,
              Korvel::Framework::Shop::SpecialOffers::SpecialOffersManager<Boothstrap::IZelvanGameContext>>,
          public virtual IZelvanSpecialOfferManager
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventSpecialOfferManager, IZelvanSpecialOfferManager);

        std::string Key() const override { return PersistentDataKey; }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        void Load() override;
        void Save() override;

        OffersWithPrefab GetActiveWithPrefab() override;
        OffersWithPrefab GetNotShownWithPrefab() override;

        // Designer fields.
        std::vector<std::shared_ptr<MultipleProductsSpecialOfferWithPrefab>> MultipleOffers;
        std::string PersistentDataKey;

    protected:
        SpecialOfferList AllOffers() override { return SpecialOfferList(MultipleOffers.begin(), MultipleOffers.end()); }
        std::shared_ptr<ISpecialOffer> GetNewOffer() override;

    private:
        Engine::Transient<Boothstrap::IZelvanGameContext*> m_ZelvanContext{nullptr};
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::ZelvanSpecialOffersManager>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::ZelvanSpecialOffersManager;
    return Record<T>("ZelvanSpecialOffersManager")
        .Field("TimedOfferInterval", &T::TimedOfferInterval)
        .Field("PersistentDataKey", &T::PersistentDataKey)
        .Field("OldMigrationPersistentDataKey", &T::OldMigrationPersistentDataKey)
        .Field("FirstOfferScore", &T::FirstOfferScore)
        .Field("MultipleOfferChance", &T::MultipleOfferChance)
        .Field("ArenaSpecialOffers", &T::ArenaSpecialOffers)
        .Field("PaymentRangedOffers", &T::PaymentRangedOffers)
        .Field("MultipleOffers", &T::MultipleOffers);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferManager>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferManager;
    return Record<T>("TimedEventSpecialOfferManager")
        .Field("TimedOfferInterval", &T::TimedOfferInterval)
        .Field("MultipleOffers", &T::MultipleOffers)
        .Field("PersistentDataKey", &T::PersistentDataKey);
}
