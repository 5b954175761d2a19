#include "game/Screens/UnitStatsPanel.h"

#include "engine/text/NumberFormat.h"

namespace Scripts::Runtime::Screens
{
    void UnitStatsPanel::SetStats(const Scripts::Runtime::Units::UnitStats& stats,
                                  const Scripts::Runtime::Units::UnitStats* comparationStats, bool showOnlyDelta)
    {
        (void)comparationStats;
        (void)showOnlyDelta;
        m_Stats = stats.Clone();
        if (auto* text = DamageText.Get())
            text->SetText(Engine::Text::Format("{0:0} - {1:0}", {stats.Damage.x, stats.Damage.y}));
    }

    void UnitStatsPanel::SetPower(float power, float nextLevelPower)
    {
        auto* text = PowerText.Get();
        if (text == nullptr)
            return;
        if (nextLevelPower < 0)
            text->SetText(Engine::Text::Format("{0:0}", {power}));
        else
            text->SetText(Engine::Text::Format("{0:0} > {1:0}", {power, nextLevelPower}));
    }

    void UnitStatsPanel::UpgradeEffect(const Scripts::Runtime::Units::UnitStats& stats, float power)
    {
        SetStats(stats, nullptr, false);
        SetPower(power, -1);
    }
} // namespace Scripts::Runtime::Screens
