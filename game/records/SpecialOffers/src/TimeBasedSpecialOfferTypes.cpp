/*
 * Registers the offer kinds, settings and schedulers under fixed names. Offer kinds go to the
 * reflection registry, while settings and schedulers go to the data asset registry. It is the one
 * place that includes every scheduler header it registers, so callers need only the small header
 * with the function.
 */
#include "TimeBasedSpecialOfferTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/SpecialOffers/CompetitionsMonthlyOffersScheduler.h"
#include "game/SpecialOffers/CompetitionsTypeOffersScheduler.h"
#include "game/SpecialOffers/CompetitionsWeeklyOffersScheduler.h"
#include "game/SpecialOffers/CyclicalMultipleSpecialOfferScheduler.h"
#include "game/SpecialOffers/CyclicalSingleSpecialOfferScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/MultipleSpecialOfferScheduler.h"
#include "game/SpecialOffers/PaymentRangeSpecialOfferScheduler.h"
#include "game/SpecialOffers/SingleSpecialOfferScheduler.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    void RegisterTimeBasedSpecialOfferTypes()
    {
        using Engine::DataAssetTypes;
        using Engine::Reflect::TypeRegistry;
        // The plain offer comes from the framework; the two kinds with a prefab are the game's
        // own.
        TypeRegistry::Register<Korvel::Framework::Shop::SpecialOffers::SpecialOffer>("SpecialOffer");
        TypeRegistry::Register<SpecialOfferWithPrefab>("SpecialOfferWithPrefab");
        TypeRegistry::Register<MultipleProductsSpecialOfferWithPrefab>("MultipleProductsSpecialOfferWithPrefab");
        // Settings hold the offer definitions that schedulers draw from. The name must stay as it
        // is in existing assets even if the class is renamed.
        DataAssetTypes::Register<SingleSpecialOfferSettings>("SingleSpecialOfferSettings");
        DataAssetTypes::Register<MultipleSpecialOfferSettings>("MultipleSpecialOfferSettings");
        DataAssetTypes::Register<CyclicalSingleSpecialOfferSettings>("CyclicalSingleSpecialOfferSettings");
        DataAssetTypes::Register<CyclicalMultipleSpecialOfferSettings>("CyclicalMultipleSpecialOfferSettings");
        DataAssetTypes::Register<PaymentRangeSpecialOfferSettings>("PaymentRangeSpecialOfferSettings");
        // A scheduler is an asset of its own, registered apart from its settings. A new scheduler
        // class needs a line here before an asset can name it.
        DataAssetTypes::Register<SingleSpecialOfferScheduler>("SingleSpecialOfferScheduler");
        DataAssetTypes::Register<MultipleSpecialOfferScheduler>("MultipleSpecialOfferScheduler");
        DataAssetTypes::Register<CyclicalSingleSpecialOfferScheduler>("CyclicalSingleSpecialOfferScheduler");
        DataAssetTypes::Register<CyclicalMultipleSpecialOfferScheduler>("CyclicalMultipleSpecialOfferScheduler");
        DataAssetTypes::Register<PaymentRangeSpecialOfferScheduler>("PaymentRangeSpecialOfferScheduler");
        // The three competition schedulers differ in their rhythm: once a week, once per window of
        // the month, or once per competition of a given type.
        DataAssetTypes::Register<CompetitionsWeeklyOffersScheduler>("CompetitionsWeeklyOffersScheduler");
        DataAssetTypes::Register<CompetitionsMonthlyOffersScheduler>("CompetitionsMonthlyOffersScheduler");
        DataAssetTypes::Register<CompetitionsTypeOffersScheduler>("CompetitionsTypeOffersScheduler");
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
