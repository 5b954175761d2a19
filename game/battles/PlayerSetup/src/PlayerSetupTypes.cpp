/*
 * Registers the factory and two AI set-ups as data asset types under fixed string names, and the
 * factory once more as a service component, so that one class takes part in both registries.
 */
#include "game/PlayerSetup/PlayerSetupTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/PlayerSetup/PlayerSetupFactory.h"

namespace Scripts::Runtime::PlayerSetup
{
    void RegisterPlayerSetupTypes()
    {
        Engine::DataAssetTypes::RegisterOnce<PlayerSetupFactory>("PlayerSetupFactory");
        Engine::DataAssetTypes::RegisterOnce<Scripts::AI::Brains::OldAiSetup>("OldAiSetup");
        Engine::DataAssetTypes::RegisterOnce<Scripts::AI::Brains::TutorialAiSetup>("TutorialAiSetup");
        Boothstrap::ServiceComponents::Register<PlayerSetupFactory>();
    }
} // namespace Scripts::Runtime::PlayerSetup
