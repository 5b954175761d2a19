#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Rewards/IOfferWallRewardService.h"
#include "game/Rewards/OfferwallData.h"

#include <memory>

namespace Scripts::Runtime
{
    class IAdEventRequest;
}

namespace Scripts::Runtime::Rewards
{
    // Keeps the offer wall's credits that are not paid out yet in a saved record, so none is lost
    // when the app closes. Each positive answer of the ads bridge is saved at once; without an ads
    // bridge no answer comes.
    class OfferWallRewardService final : public IOfferWallRewardService,
                                         public Boothstrap::IInitializableContext,
                                         public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(OfferWallRewardService, IOfferWallRewardService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        using Storage = Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<OfferwallData>>;
        static constexpr const char* PersistenceKey = "Offerwall_Data";

        explicit OfferWallRewardService(std::unique_ptr<Storage> storage);

        // Registers the record with the persistence manager (std::invalid_argument without one)
        // and takes the ads bridge, when there is one.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart() override;

        int64_t GetOfferwallCredits() const override;
        void CheckOfferWallCredits() override;
        void CreditsConsumed() override;
        void SetCreditsToAdd(int64_t credits) override;

    private:
        OfferwallData& Data() const;
        void OnCredits(int64_t credits);

        std::unique_ptr<Storage> m_DataStorage;
        mutable std::shared_ptr<OfferwallData> m_Data;
        IAdEventRequest* m_AdRequestorService = nullptr;
        // Answers that come after the service is gone find it gone through this.
        std::shared_ptr<OfferWallRewardService*> m_Self = std::make_shared<OfferWallRewardService*>(this);
    };
} // namespace Scripts::Runtime::Rewards
