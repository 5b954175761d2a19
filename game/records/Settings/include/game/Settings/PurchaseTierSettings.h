#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // Players below MaxPoints are in Tier.
    struct PointsToTierSetup
    {
        int32_t MaxPoints = 0;
        int32_t Tier = 0;
    };

    // The purchase tiers that rank players for offer pricing (settings "PurchaseTier").
    class PurchaseTierSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(PurchaseTierSettings, Korvel::Framework::Settings::SettingObject);

        bool Enabled = true;
        int32_t DefaultTier = 2;
        int32_t DecreasePointsOnImpression = 1;
        int32_t DefaultIncreasePointsOnImpression = 1;
        int32_t EuroIncreasePointsOnImpression = 1;
        int32_t DefaultPoints = 1000;
        std::vector<PointsToTierSetup> TierSetup;

        // The tier of the lowest MaxPoints above the points; at or above every MaxPoints, the
        // last stored entry's tier; DefaultTier when the table is empty.
        int32_t GetTier(int32_t points) const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = PurchaseTierSettings;
            return Engine::Reflect::Record<T>("PurchaseTierSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Enabled", &T::Enabled)
                .Field("DefaultTier", &T::DefaultTier)
                .Field("DecreasePointsOnImpression", &T::DecreasePointsOnImpression)
                .Field("DefaultIncreasePointsOnImpression", &T::DefaultIncreasePointsOnImpression)
                .Field("EuroIncreasePointsOnImpression", &T::EuroIncreasePointsOnImpression)
                .Field("DefaultPoints", &T::DefaultPoints)
                .Field("TierSetup", &T::TierSetup);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::PointsToTierSetup>()
{
    using T = Scripts::Runtime::Settings::PointsToTierSetup;
    return Record<T>("PointsToTierSetup").Field("MaxPoints", &T::MaxPoints).Field("Tier", &T::Tier);
}
