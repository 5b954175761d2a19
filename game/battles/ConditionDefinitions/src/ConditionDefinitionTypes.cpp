/*
 * Ties the type names found in designer files to classes, so that a "$type" in JSON can be turned
 * into a definition object. One function fills the shared TypeRegistry, starting with the types
 * that belong to the condition sets and going on with the definitions of this module. It has to
 * run before a stored set that names these types is read.
 */
#include "game/ConditionDefinitions/ConditionDefinitionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ConditionDefinitions/BattleProgressConditionDefinitions.h"
#include "game/ConditionDefinitions/DateConditionDefinitions.h"
#include "game/ConditionDefinitions/GameModeConditionDefinitions.h"
#include "game/ConditionDefinitions/OfferConditionDefinitions.h"
#include "game/ConditionDefinitions/RemoteConfigConditionDefinitions.h"
#include "game/ConditionDefinitions/WalletConditionDefinitions.h"
#include "game/Conditions/ConditionTypes.h"

namespace Scripts::Runtime::ConditionDefinitions
{
    void RegisterConditionDefinitionTypes()
    {
        using Engine::Reflect::TypeRegistry;
        // Brings in types that are not listed below, such as the nested set
        // CompositeConditionDefinition, so a caller needs only this one function.
        Conditions::RegisterConditionTypes();
        // The strings repeat the class names and the names in the Describe records. A new
        // definition class needs a line here too, or its "$type" stays unknown.
        TypeRegistry::Register<AdventureInProgressConditionDefinition>("AdventureInProgressConditionDefinition");
        TypeRegistry::Register<AdventureMapOpenedConditionDefinition>("AdventureMapOpenedConditionDefinition");
        TypeRegistry::Register<AdventureUnlockedConditionDefinition>("AdventureUnlockedConditionDefinition");
        TypeRegistry::Register<CampaignUnlockedConditionDefinition>("CampaignUnlockedConditionDefinition");
        TypeRegistry::Register<MapModeObjectExhaustedConditionDefinition>("MapModeObjectExhaustedConditionDefinition");
        TypeRegistry::Register<CompetitionsActiveConditionDefinition>("CompetitionsActiveConditionDefinition");
        TypeRegistry::Register<DayOfTheWeekConditionDefinition>("DayOfTheWeekConditionDefinition");
        // Stored without the Definition ending, so the name in designer files has to be taken from
        // here and not formed by a rule.
        TypeRegistry::Register<HaveCurrencyCondition>("HaveCurrencyCondition");
        TypeRegistry::Register<IsQuarnOffersEnabled>("IsQuarnOffersEnabled");
        TypeRegistry::Register<IsFirstTimeOfferVariantEnabled>("IsFirstTimeOfferVariantEnabled");
        TypeRegistry::Register<IsHolidayOffersEnabled>("IsHolidayOffersEnabled");
        TypeRegistry::Register<IsOffersABTestEnabled>("IsOffersABTestEnabled");
        TypeRegistry::Register<IsSpecialOfferNotPurchased>("IsSpecialOfferNotPurchased");
        TypeRegistry::Register<MultipleSpecificDatesConditionDefinition>("MultipleSpecificDatesConditionDefinition");
        TypeRegistry::Register<SpecificDayConditionDefinition>("SpecificDayConditionDefinition");
        TypeRegistry::Register<ArenaReachedCondition>("ArenaReachedCondition");
        TypeRegistry::Register<ChallengesEnabledRemoteConfigConditionDefinition>(
            "ChallengesEnabledRemoteConfigConditionDefinition");
    }
} // namespace Scripts::Runtime::ConditionDefinitions
