#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/Units/UnitStats.h"

#include <optional>

namespace Scripts::Runtime::Screens
{
    // The statistics of a unit on the card and battle screens: so far the damage and the power
    // figures, each with the green gain of the stats it is compared with.
    class UnitStatsPanel : public Engine::Behaviour<UnitStatsPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> DamageText;
        Engine::ObjectRef<Engine::UI::Text> PowerText;

        // The damage range ("3 - 5"), and with comparison stats the gain when either end grows.
        void SetStats(const Scripts::Runtime::Units::UnitStats& stats,
                      const Scripts::Runtime::Units::UnitStats* comparationStats, bool showOnlyDelta);
        // A next-level power at or below 0 means none; a gain is appended in green.
        void SetPower(float power, float nextLevelPower);
        // The unit became the one with these figures (a promotion): they are shown alone.
        void UpgradeEffect(const Scripts::Runtime::Units::UnitStats& stats, float power);

        const std::optional<Scripts::Runtime::Units::UnitStats>& Stats() const { return m_Stats; }

    private:
        std::optional<Scripts::Runtime::Units::UnitStats> m_Stats;
    };
} // namespace Scripts::Runtime::Screens
