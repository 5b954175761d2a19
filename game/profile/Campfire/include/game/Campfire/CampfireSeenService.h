#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Campfire/CampfireSeenData.h"
#include "game/Campfire/ICampfireSeenService.h"

#include <memory>
#include <set>
#include <string>

namespace Scripts::Runtime::Campfire
{
    // Remembers the heard dialogue keys; every new key is saved at once, so nothing is lost to a
    // crash and de-initialization has nothing left to do.
    class CampfireSeenService final : public ICampfireSeenService,
                                      public Boothstrap::IInitializableContext,
                                      public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(CampfireSeenService, ICampfireSeenService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        using Storage =
            Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<CampfireSeenData>>;
        static constexpr const char* PersistenceKey = "CampfireSeenData_v1";

        explicit CampfireSeenService(std::unique_ptr<Storage> storage);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart() override;

        bool HasSeen(const std::string& dialogueSegmentKey) const override;
        void MarkSeen(const std::string& dialogueSegmentKey) override;

    private:
        std::unique_ptr<Storage> m_DataStorage;
        std::set<std::string> m_SeenKeys;
        // False without a persistence manager: the keys are then only remembered for the run.
        bool m_Registered = false;
    };
} // namespace Scripts::Runtime::Campfire
