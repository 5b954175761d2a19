/*
 * Turns unit stats into label texts, with the gain that a better set of stats would bring in green
 * beside them. SetStats and SetPower store those gains as deltas, and UpgradeEffect reads the
 * deltas to choose which stats get an animated step, so it has to run after them.
 * UnitPromotionStatsPanel works without stored deltas: it shows just the gains and hides the rows
 * that have none.
 */
#include "game/CardWidgets/UnitStatsPanel.h"

#include "engine/core/MathCs.h"
#include "engine/text/NumberFormat.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "game/Utils/IntExtensions.h"

#include <cmath>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        namespace Strings = Korvel::Framework::Core::Helpers::StringHelper;
        using Scripts::Runtime::Utils::IntExtensions::WhiteSpaceFormat;

        // A label that is not assigned is skipped, so callers need no check of their own.
        void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (auto* label = text.Get())
                label->SetText(value);
        }

        std::string DamageRange(Engine::Vector2 damage)
        {
            return Engine::Text::Format("{0:0} - {1:0}", {damage.x, damage.y});
        }

        // The number, and its gain in green when it grows; the gain is kept.
        template <typename T> std::string WithGain(T value, T compared, float& delta)
        {
            // The delta is written even when it is zero or negative, so a gain from an earlier
            // call does not linger. Going from 10 to 13 stores 3 and yields 10 followed by a green
            // + 3; going from 13 to 10 stores -3 and yields 13 alone.
            delta = static_cast<float>(compared - value);
            std::string text = WhiteSpaceFormat(value);
            if (delta > 0)
                text += " <color=green>+ " + WhiteSpaceFormat(compared - value) + "</color> ";
            return text;
        }

        void ShowRow(const Engine::ObjectRef<Engine::SceneObject>& row, const Engine::ObjectRef<Engine::UI::Text>& text,
                     float delta, const std::string& shown)
        {
            // No change or a loss hides the whole row. The text is written either way, so a hidden
            // row may hold a zero or negative gain.
            if (auto* object = row.Get())
                object->SetActive(delta > 0);
            SetText(text, shown);
        }

        // Promotion gains are written as they are, without rounding or group spaces.
        std::string Plain(float value)
        {
            return Engine::Text::Format("{0}", {value});
        }
    } // namespace

    // One step plays the particles, waits StepSeconds and only then changes the text. The
    // callbacks run later than this call, so they hold their own copies of the references and of
    // the finished string.
    void AppendUpgradeStep(Engine::Sequence& sequence,
                           const Engine::ObjectRef<Engine::Render::ParticleSystem>& particles,
                           const Engine::ObjectRef<Engine::UI::Text>& text, std::string value)
    {
        sequence.AppendCallback(
            [particles]
            {
                if (auto* effect = particles.Get())
                    effect->Play();
            });
        sequence.AppendInterval(UnitStatsPanel::StepSeconds);
        sequence.AppendCallback([text, value = std::move(value)] { SetText(text, value); });
        sequence.AppendInterval(0);
    }

    void UnitStatsPanel::SetStats(const Scripts::Runtime::Units::UnitStats& stats,
                                  const Scripts::Runtime::Units::UnitStats* comparationStats, bool showOnlyDelta)
    {
        (void)showOnlyDelta;
        m_Stats = stats.Clone();
        if (comparationStats == nullptr)
        {
            SetText(DamageText, DamageRange(stats.Damage));
            SetText(MovementText, WhiteSpaceFormat(stats.Movement));
            SetText(AttackRangeText, WhiteSpaceFormat(stats.AttackRange));
            SetText(AttacksText, WhiteSpaceFormat(stats.ActionPoints));
            SetText(AttackText, WhiteSpaceFormat(stats.Attack));
            SetText(DefenseText, WhiteSpaceFormat(stats.Defense));
            SetText(HealthText, WhiteSpaceFormat(stats.Health));
            movmentDelta = initiativeDelta = attackDelta = deffenseDelta = healthDelta = 0;
            return;
        }
        const auto& compared = *comparationStats;
        // The two ends of the range are compared separately. From 10 - 15 to 12 - 14 the delta is
        // 2 and -1, and the gain reads + (2 - -1).
        damageDelta = compared.Damage - stats.Damage;
        std::string damage = DamageRange(stats.Damage);
        // A worse next level shows its negative part too, as long as one part grows.
        if (damageDelta.x > 0 || damageDelta.y > 0)
            damage += Engine::Text::Format(" <color=green>+ ({0:0} - {1:0})</color>", {damageDelta.x, damageDelta.y});
        SetText(DamageText, damage);
        SetText(MovementText, WithGain(stats.Movement, compared.Movement, movmentDelta));
        SetText(AttackText, WithGain(stats.Attack, compared.Attack, attackDelta));
        SetText(DefenseText, WithGain(stats.Defense, compared.Defense, deffenseDelta));
        // Attack range and action points are shown without a gain: no delta is kept for them, so
        // UpgradeEffect has no step for them either.
        SetText(AttackRangeText, WhiteSpaceFormat(stats.AttackRange));
        SetText(AttacksText, WhiteSpaceFormat(stats.ActionPoints));
        if (HealthText.Get() != nullptr)
            SetText(HealthText, WithGain(stats.Health, compared.Health, healthDelta));
    }

    void UnitStatsPanel::SetPower(float power, float nextLevelPower)
    {
        // A next power of zero or less counts as no gain, which leaves the plain number.
        powerDelta = nextLevelPower > 0 ? nextLevelPower - power : 0;
        if (powerDelta > 0)
            SetText(PowerText, Strings::ToLargeNumberString(power, 1) + " <color=green>+ " +
                                   Strings::ToLargeNumberString(powerDelta, 1) + "</color> ");
        else
            SetText(PowerText, Strings::ToLargeNumberString(power, 1));
    }

    // The steps follow one another in the order power, health, damage, attack, defense, movement.
    // Each writes the plain value from the arguments, which also removes the green gain from the
    // label.
    Engine::Sequence UnitStatsPanel::UpgradeEffect(const Scripts::Runtime::Units::UnitStats& stats, float power)
    {
        Engine::Sequence sequence = Engine::Sequence::Create();
        if (powerDelta > 0)
            AppendUpgradeStep(sequence, PowerUpgradeParticles, PowerText, Strings::ToLargeNumberString(power, 1));
        if (healthDelta > 0)
            AppendUpgradeStep(sequence, HealthUpgradeParticles, HealthText, WhiteSpaceFormat(stats.Health));
        if (damageDelta.x > 0 || damageDelta.y > 0)
            AppendUpgradeStep(sequence, DamageUpgradeParticles, DamageText, DamageRange(stats.Damage));
        if (attackDelta > 0)
            AppendUpgradeStep(sequence, AttackUpgradeParticles, AttackText, WhiteSpaceFormat(stats.Attack));
        if (deffenseDelta > 0)
            AppendUpgradeStep(sequence, DefenseUpgradeParticles, DefenseText, WhiteSpaceFormat(stats.Defense));
        if (movmentDelta > 0)
            AppendUpgradeStep(sequence, MovementUpgradeParticles, MovementText, WhiteSpaceFormat(stats.Movement));
        // Stored when the sequence is built, not when it ends, so m_Stats is ahead of the labels
        // while the steps play.
        m_Stats = stats.Clone();
        return sequence;
    }

    void UnitPromotionStatsPanel::SetStats(const Scripts::Runtime::Units::UnitStats& stats,
                                           const Scripts::Runtime::Units::UnitStats& comparitionStats, float powerDelta)
    {
        const auto& compared = comparitionStats;
        // The change of the average damage.
        const float damageDelta = ((compared.Damage.x - stats.Damage.x) + (compared.Damage.y - stats.Damage.y)) * 0.5f;
        // From 10 - 20 to 13 - 22 the ends grow by 3 and 2, so the row reads + 2.5.
        ShowRow(m_DamageRow, m_DamageText, damageDelta, "<color=green>+ " + Plain(damageDelta) + "</color>");
        const auto row = [](const Engine::ObjectRef<Engine::SceneObject>& object,
                            const Engine::ObjectRef<Engine::UI::Text>& text, float delta)
        { ShowRow(object, text, delta, "<color=green>+ " + Plain(delta) + "</color> "); };
        row(m_MovementRow, m_MovementText, static_cast<float>(compared.Movement - stats.Movement));
        row(m_AttackRow, m_AttackText, compared.Attack - stats.Attack);
        row(m_DefenseRow, m_DefenseText, compared.Defense - stats.Defense);
        row(m_HealthRow, m_HealthText, compared.Health - stats.Health);
        // The power gain is handed in by the caller, unlike the other rows, which are worked out
        // from the two sets of stats.
        ShowRow(m_PowerRow, m_PowerText, powerDelta, "<color=green>+ " + LargeNumber(powerDelta) + "</color> ");
    }

    std::string UnitPromotionStatsPanel::LargeNumber(float number)
    {
        const double value = number;
        // Returning here also keeps zero out of the logarithm below.
        if (std::fabs(value) < 10000)
            return Engine::Text::Format("{0:F0}", {value});
        // For 12345 the logarithm floors to 4, 4 / 3 truncates to 1, and 12.345 with the suffix k
        // prints as 12k.
        const int power = Engine::MathCs::TruncToInt(std::floor(std::log10(std::fabs(value))) / 3);
        static const char* const suffixes[] = {"", "k", "M", "B"};
        const char* suffix = power >= 0 && power <= 3 ? suffixes[power] : "";
        return Engine::Text::Format("{0:N0}{1}", {value / std::pow(1000.0, power), suffix});
    }
} // namespace Scripts::Runtime::Screens
