#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IInitializable.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Shop/IZelvanSpecialOffersScheduler.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Designer asset: one offer system of the game's aggregator, pointing at the settings asset
    // that holds its offers. The typed work is SpecialOffersScheduler's; this root is what the
    // installer and the timed events name.
    class SpecialOfferScheduler : public Engine::DataAsset,
                                  public virtual IZelvanSpecialOffersScheduler,
                                  public virtual Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        // The reference names an asset id that is not blank.
        bool HasSettingReference() const;

        // Designer field: the settings asset (an address or a GUID).
        Engine::AssetRef m_SettingReference;

    protected:
        SpecialOfferScheduler() = default;
        SpecialOfferScheduler(const SpecialOfferScheduler&) = default;

        // Logs a load of the settings asset that gave nothing and forgets it, so the next use
        // tries again.
        void ReportFailedLoad(const Engine::AssetOpBase& load);
        // Gives back the reference's load, when it holds one.
        void ReleaseSettingAsset();
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler;
    return Record<T>("SpecialOfferScheduler").Field("m_SettingReference", &T::m_SettingReference);
}
