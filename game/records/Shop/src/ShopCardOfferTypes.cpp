/*
 * Registers the strategy types of the card offers with the type registry and the two basic offer
 * components with the scene document, each under a text name. Nothing is registered until
 * RegisterShopCardOfferTypes is called.
 */
#include "game/Shop/ShopCardOfferTypes.h"

#include "engine/assets/SceneDocument.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Shop/ShopCardOfferCounting.h"
#include "game/Shop/ShopCardOfferPricing.h"
#include "game/Shop/ShopCardOfferSelectors.h"

namespace Scripts::Shop
{
    // The names are plain strings that repeat the class names, so renaming a class in code leaves
    // its registered name as it was. A new strategy type needs its own line here.
    void RegisterShopCardOfferTypes()
    {
        using Engine::Reflect::TypeRegistry;
        TypeRegistry::Register<ProbabilityUnitOrSpellCardSelectionStrategy>(
            "ProbabilityUnitOrSpellCardSelectionStrategy");
        TypeRegistry::Register<RarityBySlotCardSelectionStrategy>("RarityBySlotCardSelectionStrategy");
        TypeRegistry::Register<ConcreteCardToSlotSelectionStrategyDefinition>(
            "ConcreteCardToSlotSelectionStrategyDefinition");
        TypeRegistry::Register<RankAndRarityBasedCardCountingStrategy>("RankAndRarityBasedCardCountingStrategy");
        TypeRegistry::Register<HardAndSoftCurrencyRarityCardPricingStrategy>(
            "HardAndSoftCurrencyRarityCardPricingStrategy");
        TypeRegistry::Register<RarityConstantPricingStrategy>("RarityConstantPricingStrategy");
        // These two are components, so they go through SceneDocument instead of TypeRegistry.
        Engine::SceneDocument::RegisterComponent<BasicShopCardOfferCounting>("BasicShopCardOfferCounting");
        Engine::SceneDocument::RegisterComponent<BasicShopCardOfferPricing>("BasicShopCardOfferPricing");
    }
} // namespace Scripts::Shop
