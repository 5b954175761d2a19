#pragma once

#include "engine/reflect/Describe.h"
#include "engine/text/DateTime.h"
#include "framework/Core/Serialization/SerializableDateTime.h"

#include <cstdint>
#include <string>

namespace Korvel::Framework::CrossPromo
{
    // What is saved of one promotion.
    class CrossPromoDataItemBase
    {
    public:
        CrossPromoDataItemBase() = default;
        explicit CrossPromoDataItemBase(std::string id) : Id(std::move(id)) {}
        virtual ~CrossPromoDataItemBase() = default;
        CrossPromoDataItemBase(const CrossPromoDataItemBase&) = default;
        CrossPromoDataItemBase& operator=(const CrossPromoDataItemBase&) = default;

        // Counts the impression; the first one sets when the promotion ends, later ones never
        // move it.
        virtual void RecordImpression(const Engine::DateTime& expireUtc);
        virtual void RecordInstallationClaimed();
        virtual std::string ToString() const;

        std::string Id;
        // Universal time; the minimum date while no impression was recorded.
        Core::Serialization::SerializableDateTime ExpireAt;
        int32_t Impressions = 0;
        // The install reward was claimed.
        bool Rewarded = false;
    };
} // namespace Korvel::Framework::CrossPromo

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::CrossPromo::CrossPromoDataItemBase>()
{
    using T = Korvel::Framework::CrossPromo::CrossPromoDataItemBase;
    return Record<T>("CrossPromoDataItemBase")
        .Field("Id", &T::Id)
        .Field("ExpireAt", &T::ExpireAt)
        .Field("Impressions", &T::Impressions)
        .Field("Rewarded", &T::Rewarded);
}
