/*
 * Keeps a saved balance of offer wall credits until they are consumed. Initialize must come first,
 * because it ties the storage to the persistence manager and finds the ad service. The record is
 * loaded on first use through Data(), and each change made here is saved at once.
 */
#include "game/Rewards/OfferWallRewardService.h"

#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Runtime/AdEventRequest.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Rewards
{
    OfferWallRewardService::OfferWallRewardService(std::unique_ptr<Storage> storage) : m_DataStorage(std::move(storage))
    {
    }

    void OfferWallRewardService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* persistence = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
            throw std::invalid_argument("OfferWallRewardService keeps its record through the persistence manager, "
                                        "and none is registered.");
        // Loads and saves in the other methods go through this storage, so a missing manager stops
        // the setup above.
        m_DataStorage->RegisterToManager(*persistence);
        m_AdRequestorService = context.ServiceLocator().Get<IAdEventRequest>();
    }

    void OfferWallRewardService::OnStart()
    {
        Data();
    }

    int64_t OfferWallRewardService::GetOfferwallCredits() const
    {
        return Data().CreditsToAdd;
    }

    void OfferWallRewardService::CheckOfferWallCredits()
    {
        if (m_AdRequestorService == nullptr)
            return;
        // The answer may arrive after this service is gone. The callback therefore holds a weak
        // handle instead of this, and drops the credits when the handle no longer locks.
        std::weak_ptr<OfferWallRewardService*> self = m_Self;
        m_AdRequestorService->GetOfferWallCredits(
            [self](int64_t credits, int64_t)
            {
                if (auto alive = self.lock())
                    (*alive)->OnCredits(credits);
            },
            "", {});
    }

    void OfferWallRewardService::CreditsConsumed()
    {
        Data().CreditsToAdd = 0;
        m_DataStorage->SaveData(m_Data);
    }

    void OfferWallRewardService::SetCreditsToAdd(int64_t credits)
    {
        // Replaces the whole record, so the amount given overwrites a waiting balance instead of
        // adding to it.
        m_Data = std::make_shared<OfferwallData>();
        m_Data->CreditsToAdd = credits;
        m_DataStorage->SaveData(m_Data);
    }

    OfferwallData& OfferWallRewardService::Data() const
    {
        if (m_Data == nullptr)
        {
            std::shared_ptr<OfferwallData> loaded;
            m_DataStorage->TryLoadData(loaded);
            // When loading yields nothing, a fresh record is kept, so callers get a valid
            // reference.
            m_Data = loaded != nullptr ? loaded : std::make_shared<OfferwallData>();
        }
        return *m_Data;
    }

    void OfferWallRewardService::OnCredits(int64_t credits)
    {
        if (credits <= 0)
            return;
        // Adds to what still waits: 30 held and 20 reported give 50.
        Data().CreditsToAdd += credits;
        m_DataStorage->SaveData(m_Data);
    }
} // namespace Scripts::Runtime::Rewards
