/*
 * Registers the challenge settings, scheduler, points settings and progress condition types under
 * text names, so that they can be looked up by name. The registration has to run before anything
 * asks the registries for one of these names.
 */
#include "game/Challenges/ChallengeTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Challenges/ChallengeSettingsTypes.h"
#include "game/Challenges/Conditions/ProgressConditions.h"
#include "game/Challenges/Points/ChallengePointsSettingsTypes.h"
#include "game/Challenges/Points/ChallengeStepPointsSettings.h"
#include "game/Challenges/Schedulers/WeekInConstantIntervalTimeScheduler.h"

namespace Scripts::Runtime::Challenges
{
    void RegisterChallengeTypes()
    {
        using Korvel::Framework::Settings::SettingsTypes;
        // Each string repeats its class name but is independent of it: renaming a class leaves the
        // string as it was, and changing a string changes the registered name. A new settings
        // class in this family needs its own line here to be registered along with the others.
        SettingsTypes::Register<CollectCardsChallengeSettings>("CollectCardsChallengeSettings");
        SettingsTypes::Register<UpgradeCardsChallengeSettings>("UpgradeCardsChallengeSettings");
        SettingsTypes::Register<CurrencyObtainedChallengeSettings>("CurrencyObtainedChallengeSettings");
        SettingsTypes::Register<DungeonFinishedChallengeSettings>("DungeonFinishedChallengeSettings");
        SettingsTypes::Register<DungeonChallengeSettings>("DungeonChallengeSettings");
        SettingsTypes::Register<FightArenaChallengeSettings>("FightArenaChallengeSettings");
        SettingsTypes::Register<OpenChestsChallengeSettings>("OpenChestsChallengeSettings");
        SettingsTypes::Register<PickMapInteractablesChallengeSettings>("PickMapInteractablesChallengeSettings");
        SettingsTypes::Register<UpgradeHeroAbilityChallengeSettings>("UpgradeHeroAbilityChallengeSettings");
        // The name ends in "Setting" without the final s of its neighbours, matching the class; it
        // has to be spelled this way wherever it is looked up.
        SettingsTypes::Register<UpgradeHeroChallengeSetting>("UpgradeHeroChallengeSetting");
        SettingsTypes::Register<WeekInConstantIntervalTimeSchedulerSettings>(
            "WeekInConstantIntervalTimeSchedulerSettings");
        // From here on come the records that challenges refer to by id: first the step thresholds,
        // then the points settings that the calculators are built from.
        SettingsTypes::Register<ChallengeStepPointsSettings>("ChallengeStepPointsSettings");
        SettingsTypes::Register<RarityCardChallengePointsSettings>("RarityCardChallengePointsSettings");
        SettingsTypes::Register<LevelCardChallengePointsSettings>("LevelCardChallengePointsSettings");
        SettingsTypes::Register<LevelHeroAbilityChallengePointsSettings>("LevelHeroAbilityChallengePointsSettings");
        SettingsTypes::Register<CurrencyObtainedChallengePointSettings>("CurrencyObtainedChallengePointSettings");
        SettingsTypes::Register<DungeonClassChallengePointsSettings>("DungeonClassChallengePointsSettings");
        SettingsTypes::Register<ArenaFightChallengePointsSettings>("ArenaFightChallengePointsSettings");
        SettingsTypes::Register<ChestTypeChallengePointsSettings>("ChestTypeChallengePointsSettings");
        SettingsTypes::Register<MapInteractableTypePointsSettings>("MapInteractableTypePointsSettings");
        // The condition definitions go to the engine's type registry and not to SettingsTypes, so
        // they are registered apart from the settings records above.
        Engine::Reflect::TypeRegistry::Register<DungeonsFinishedConditionDefinition>(
            "DungeonsFinishedConditionDefinition");
        Engine::Reflect::TypeRegistry::Register<MapsProgressSummaryConditionDefinition>(
            "MapsProgressSummaryConditionDefinition");
    }
} // namespace Scripts::Runtime::Challenges
