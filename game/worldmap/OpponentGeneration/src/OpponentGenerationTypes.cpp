/*
 * Registers the opponent factory and two AI setups as data asset types under fixed names, and the
 * factory as a service component too.
 */
#include "game/OpponentGeneration/OpponentGenerationTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/AI/Brains/AiBrainSetup.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/OpponentGeneration/OpponentsChooserFactory.h"

namespace Scripts::AI::Opponents
{
    void RegisterOpponentGenerationTypes()
    {
        Engine::DataAssetTypes::RegisterOnce<OpponentsChooserFactory>("OpponentsChooserFactory");
        Engine::DataAssetTypes::RegisterOnce<Scripts::AI::Brains::OldAiSetup>("OldAiSetup");
        Engine::DataAssetTypes::RegisterOnce<Scripts::AI::Brains::TutorialAiSetup>("TutorialAiSetup");
        // Only the factory is registered here, as the AI setups are used as assets and not as
        // services.
        Scripts::Runtime::Boothstrap::ServiceComponents::Register<OpponentsChooserFactory>();
    }
} // namespace Scripts::AI::Opponents
