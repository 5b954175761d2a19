#pragma once

#include "game/Backend/IFeatureFlagsService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Scripts::Runtime::Data
{
    class IGameStateDataService;
}

namespace Scripts::Runtime::Backend
{
    // Keeps the flags known in this run and stores the ones switched on in the saved game state
    // (under the flag's own name), so that they survive a restart.
    class FeatureFlagsService final : public IFeatureFlagsService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(FeatureFlagsService, IFeatureFlagsService, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Forgets every listener.
        void DeInitialize() override;

        bool IsFeatureEnabled(const std::string& flagKey) override;
        // Listeners hear of a change only: a value equal to the one known in this run or to the
        // stored one tells nobody. A listener that throws stops the ones after it.
        void SetFeatureFlag(const std::string& flagKey, bool isEnabled) override;
        void RegisterListener(IFeatureFlagsChangeListener* listener) override;
        void UnregisterListener(IFeatureFlagsChangeListener* listener) override;

    private:
        Data::IGameStateDataService* m_GameStateData = nullptr;
        std::unordered_map<std::string, bool> m_Flags;
        std::vector<IFeatureFlagsChangeListener*> m_Listeners;
    };
} // namespace Scripts::Runtime::Backend
