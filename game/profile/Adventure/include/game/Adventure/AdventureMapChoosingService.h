#pragma once

#include "game/Adventure/IAdventureMapChoosingService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Conditions/ConditionCollection.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    class AdventureMapPoolSettings;
    class AdventureMapPoolsSettingsCollection;
} // namespace Scripts::Runtime::Settings

namespace Scripts::Runtime::Adventure
{
    // Draws a run's map uniformly from the maps of every pool whose condition holds at the draw;
    // a map listed in several open pools is the likelier for it.
    class AdventureMapChoosingService final : public IAdventureMapChoosingService,
                                              public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(AdventureMapChoosingService, IAdventureMapChoosingService,
                             Boothstrap::IInitializableContext);

        // One pool as the service keeps it.
        struct Map
        {
            Conditions::ConditionInstances Condition;
            std::vector<int32_t> MapIds;
        };

        // The pools outlive the service; none leaves every choice at 0.
        explicit AdventureMapChoosingService(Settings::AdventureMapPoolsSettingsCollection* pools);
        explicit AdventureMapChoosingService(std::vector<const Settings::AdventureMapPoolSettings*> pools);

        // Instantiates every pool's condition with the context's general locator.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t ChooseMap() override;

    private:
        std::vector<const Settings::AdventureMapPoolSettings*> m_PoolSettings;
        std::vector<Map> m_Pools;
        bool m_SetUp = false;
    };
} // namespace Scripts::Runtime::Adventure
