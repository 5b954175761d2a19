#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Campaing/CampaignPowerData.h"
#include "game/Campaing/ICampaignMapService.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Campaing
{
    // The campaign maps as far as their opening powers go; the campaign battles that read them
    // come with the game modes.
    class CampaignMapService final : public ICampaignMapService,
                                     public Boothstrap::IInitializableContext,
                                     public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(CampaignMapService, ICampaignMapService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        using Storage =
            Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<CampaignPowerData>>;
        static constexpr const char* PersistenceKey = "CampaignsPowerMapBasedMigration";

        explicit CampaignMapService(std::unique_ptr<Storage> storage);

        // Registers the record with the persistence manager; std::invalid_argument without one.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Loads the record, so that a save before any change writes what was loaded.
        void OnStart() override;

        // Replaces the opening power of that campaign map, or adds one, and saves the record.
        void SetCampaignOpeningPower(int64_t power, int32_t campaignId, int32_t mapIndex);
        // The saved record, loaded on first use (a fresh one when none is saved).
        const CampaignPowerData& Data();

    private:
        CampaignPowerData& Loaded();

        std::unique_ptr<Storage> m_DataStorage;
        std::shared_ptr<CampaignPowerData> m_Data;
    };
} // namespace Scripts::Runtime::Campaing
