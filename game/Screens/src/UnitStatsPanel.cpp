/*
 * Formats a unit's damage range and power for display, adding a green gain when the next level is
 * better. UpgradeEffect refreshes both texts without a gain, by passing no comparison and a next
 * power of -1.
 */
#include "game/Screens/UnitStatsPanel.h"

#include "engine/text/NumberFormat.h"
#include "framework/Helpers/StringHelperFormatting.h"

namespace Scripts::Runtime::Screens
{
    void UnitStatsPanel::SetStats(const Scripts::Runtime::Units::UnitStats& stats,
                                  const Scripts::Runtime::Units::UnitStats* comparationStats, bool showOnlyDelta)
    {
        (void)showOnlyDelta;
        // Kept as a clone, and stored even when there is no text to fill.
        m_Stats = stats.Clone();
        auto* text = DamageText.Get();
        if (text == nullptr)
            return;
        std::string damage = Engine::Text::Format("{0:0} - {1:0}", {stats.Damage.x, stats.Damage.y});
        if (comparationStats != nullptr)
        {
            // A worse next level shows its negative part too, as long as one part grows.
            const Engine::Vector2 delta = comparationStats->Damage - stats.Damage;
            // From 10 - 14 to 12 - 13 the change is 2 and -1; x grows, so the suffix reads + (2 -
            // -1).
            if (delta.x > 0 || delta.y > 0)
                damage += Engine::Text::Format(" <color=green>+ ({0:0} - {1:0})</color>", {delta.x, delta.y});
        }
        text->SetText(damage);
    }

    void UnitStatsPanel::SetPower(float power, float nextLevelPower)
    {
        auto* text = PowerText.Get();
        if (text == nullptr)
            return;
        namespace Strings = Korvel::Framework::Core::Helpers::StringHelper;
        // Zero or less means there is no next level. From 100 to 130 the gain is 30; from 100 to
        // 90 it is negative and not shown.
        const float delta = nextLevelPower > 0 ? nextLevelPower - power : 0;
        if (delta > 0)
            text->SetText(Strings::ToLargeNumberString(power, 1) + " <color=green>+ " +
                          Strings::ToLargeNumberString(delta, 1) + "</color> ");
        else
            text->SetText(Strings::ToLargeNumberString(power, 1));
    }

    void UnitStatsPanel::UpgradeEffect(const Scripts::Runtime::Units::UnitStats& stats, float power)
    {
        SetStats(stats, nullptr, false);
        SetPower(power, -1);
    }
} // namespace Scripts::Runtime::Screens
