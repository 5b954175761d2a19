/*
 * Keeps one record of opening powers per campaign map, loads it on first need and saves it after
 * each change. Every access goes through Loaded, so readers and writers share the same object in
 * m_Data.
 */
#include "game/Campaing/CampaignMapService.h"

#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Campaing
{
    CampaignMapService::CampaignMapService(std::unique_ptr<Storage> storage) : m_DataStorage(std::move(storage)) {}

    void CampaignMapService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* persistence = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
            throw std::invalid_argument("CampaignMapService keeps its record through the persistence manager, and "
                                        "none is registered.");
        m_DataStorage->RegisterToManager(*persistence);
    }

    void CampaignMapService::OnStart()
    {
        Loaded();
    }

    void CampaignMapService::SetCampaignOpeningPower(int64_t power, int32_t campaignId, int32_t mapIndex)
    {
        CampaignPowerData& data = Loaded();
        bool replaced = false;
        // The loop has no early exit, so each entry with this campaign and map gets the new power.
        // With {500, 2, 0} stored, a call with (800, 2, 0) turns 500 into 800, while (300, 2, 1)
        // adds a second entry.
        for (CampaignOpeningPower& entry : data.OpeningPowers)
            if (entry.CampaignId == campaignId && entry.MapIndex == mapIndex)
            {
                entry.OpeningPower = power;
                replaced = true;
            }
        if (!replaced)
            data.OpeningPowers.push_back({power, campaignId, mapIndex});
        m_DataStorage->SaveData(m_Data);
    }

    const CampaignPowerData& CampaignMapService::Data()
    {
        return Loaded();
    }

    CampaignPowerData& CampaignMapService::Loaded()
    {
        if (m_Data == nullptr)
        {
            // The pointer, not the return value of TryLoadData, decides the outcome: if it is
            // still null, an empty record takes its place. That record is not written until a
            // power is set.
            std::shared_ptr<CampaignPowerData> loaded;
            m_DataStorage->TryLoadData(loaded);
            m_Data = loaded != nullptr ? loaded : std::make_shared<CampaignPowerData>();
        }
        return *m_Data;
    }
} // namespace Scripts::Runtime::Campaing
