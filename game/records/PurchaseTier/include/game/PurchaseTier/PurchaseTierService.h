/*
 * Keeps a points score for the player and answers with a purchase tier for the offers that depend
 * on it. The score has two sources: completed store purchases, handled by the private methods, and
 * closed offers, reported through OfferImpression. It lives in one shared PurchaseTierData object,
 * which the persistence base loads and saves through the Key, OnLoad and OnSave overrides. Other
 * code needs only the IPurchaseTierService interface.
 */
#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvel::Framework::Shop
{
    // Declared by name only, which is enough for the plain pointers held below.
    class IPurchaser;
    namespace SpecialOffers
    {
        class ISpecialOffer;
    }
} // namespace Korvel::Framework::Shop
namespace Scripts::Runtime::Settings
{
    class PurchaseTierSettings;
}
namespace Scripts::Runtime::Shop
{
    class IZelvanShopDataService;
}

namespace Scripts::Runtime::Services::PurchaseTier
{
    // Holds the points but no tier, so a save does not record which tier the player was in.
    struct PurchaseTierData
    {
        // Never negative.
        int32_t Points = 0;
    };

    class IPurchaseTierService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPurchaseTierService, Korvel::Framework::Core::IService);

        // The answer can change as the points move, which is why
        // PurchaseTierSpecialOfferWithPrefab keeps the tier it first received.
        virtual int32_t GetPurchaseTier() const = 0;
        virtual int32_t GetPoints() const = 0;
        // An offer the player closed; one closed unbought lowers the points.
        virtual void OfferImpression(bool bought, Korvel::Framework::Shop::SpecialOffers::ISpecialOffer* offer) = 0;
        virtual bool IsEnabled() const = 0;
    };

    // How much the player is willing to spend, as points (saved under "Player_Purchase_Tier"):
    // every store purchase adds its euro value, every offer closed unbought takes some away.
    class PurchaseTierService final : public IPurchaseTierService,
                                      public Boothstrap::IInitializableContext,
                                      public Korvel::Framework::Core::IStarteable,
                                      public Firebase::PersistentObjectBase<std::shared_ptr<PurchaseTierData>>
    {
    public:
        ENGINE_DECLARE_BASES(PurchaseTierService, IPurchaseTierService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        // Points already saved are filed under this string, so changing it would leave them
        // behind.
        static constexpr const char* PersistenceKey = "Player_Purchase_Tier";

        // Without a settings record the registry's is read at initialisation.
        explicit PurchaseTierService(Settings::PurchaseTierSettings* settings = nullptr);
        ~PurchaseTierService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;

        int32_t GetPurchaseTier() const override;
        int32_t GetPoints() const override;
        void OfferImpression(bool bought, Korvel::Framework::Shop::SpecialOffers::ISpecialOffer* offer) override;
        bool IsEnabled() const override;

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<PurchaseTierData> loadedData) override;
        void OnLoadUnSuccessful() override;
        // Hands out the live object and not a copy, so a later change to the points also shows in
        // what the caller holds.
        std::shared_ptr<PurchaseTierData> OnSave() override { return m_Data; }

    private:
        void OnPurchaseCompleted(const Engine::Platform::Store::Product& product, const std::string& token);
        // Returns a task because a purchase may have to wait for a rate, so its points can arrive
        // after the purchase callback has ended. The currency is taken by value and does not
        // depend on the caller's string during that wait.
        Engine::Task<> AddPurchaseAsync(std::string currency, double price);

        Settings::PurchaseTierSettings* m_Settings = nullptr;
        // Starts as a real object with 0 points, so there is something to read or save before a
        // load has finished.
        std::shared_ptr<PurchaseTierData> m_Data = std::make_shared<PurchaseTierData>();
        Shop::IZelvanShopDataService* m_ShopData = nullptr;
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        // Cancelled when the service goes, for purchases still waiting for a rate.
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Scripts::Runtime::Services::PurchaseTier

// Points is the only field described; a new member of the struct needs its own Field call to be
// part of the record.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Services::PurchaseTier::PurchaseTierData>()
{
    using T = Scripts::Runtime::Services::PurchaseTier::PurchaseTierData;
    return Record<T>("PurchaseTierData").Field("Points", &T::Points);
}
