#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/Units/UnitStats.h"

#include <optional>
#include <string>

namespace Scripts::Runtime::Screens
{
    // One step of a card's upgrade animation: the number's particles, a moment, its new text.
    void AppendUpgradeStep(Engine::Sequence& sequence,
                           const Engine::ObjectRef<Engine::Render::ParticleSystem>& particles,
                           const Engine::ObjectRef<Engine::UI::Text>& text, std::string value);

    // The statistics of a unit on the card and battle screens, each with the green gain of the
    // stats it is compared with, and the animation that turns the gains into the new values.
    class UnitStatsPanel : public Engine::Behaviour<UnitStatsPanel>
    {
    public:
        static constexpr float StepSeconds = 0.3f;

        Engine::ObjectRef<Engine::UI::Text> DamageText;
        // Optional, like every text and particle effect below.
        Engine::ObjectRef<Engine::UI::Text> HealthText;
        Engine::ObjectRef<Engine::UI::Text> MovementText;
        Engine::ObjectRef<Engine::UI::Text> InnitiativeText;
        Engine::ObjectRef<Engine::UI::Text> AttackRangeText;
        Engine::ObjectRef<Engine::UI::Text> AttacksText;
        Engine::ObjectRef<Engine::UI::Text> AttackText;
        Engine::ObjectRef<Engine::UI::Text> DefenseText;
        Engine::ObjectRef<Engine::UI::Text> PowerText;
        Engine::ObjectRef<Engine::Render::ParticleSystem> DamageUpgradeParticles;
        Engine::ObjectRef<Engine::Render::ParticleSystem> HealthUpgradeParticles;
        Engine::ObjectRef<Engine::Render::ParticleSystem> MovementUpgradeParticles;
        Engine::ObjectRef<Engine::Render::ParticleSystem> InnitiativeUpgradeParticles;
        Engine::ObjectRef<Engine::Render::ParticleSystem> AttackUpgradeParticles;
        Engine::ObjectRef<Engine::Render::ParticleSystem> DefenseUpgradeParticles;
        Engine::ObjectRef<Engine::Render::ParticleSystem> PowerUpgradeParticles;

        // With comparison stats each number gets the gain when it grows (damage when either end
        // does, a worse other end shown too).
        void SetStats(const Scripts::Runtime::Units::UnitStats& stats,
                      const Scripts::Runtime::Units::UnitStats* comparationStats, bool showOnlyDelta);
        // A next-level power at or below 0 means none; a gain is appended in green.
        void SetPower(float power, float nextLevelPower);
        // One step per number whose last recorded gain was above zero (power, health, damage,
        // attack, defense, movement): its particles, a moment, its new value. Empty without gains.
        Engine::Sequence UpgradeEffect(const Scripts::Runtime::Units::UnitStats& stats, float power);

        const std::optional<Scripts::Runtime::Units::UnitStats>& Stats() const { return m_Stats; }

    private:
        std::optional<Scripts::Runtime::Units::UnitStats> m_Stats;
        float movmentDelta = 0;
        float initiativeDelta = 0;
        float attackDelta = 0;
        float deffenseDelta = 0;
        float healthDelta = 0;
        float powerDelta = 0;
        Engine::Vector2 damageDelta{};
    };

    // Only what a promotion improves: one row per stat that grows, power included.
    class UnitPromotionStatsPanel : public Engine::Behaviour<UnitPromotionStatsPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> m_DamageText;
        Engine::ObjectRef<Engine::SceneObject> m_DamageRow;
        Engine::ObjectRef<Engine::UI::Text> m_HealthText;
        Engine::ObjectRef<Engine::SceneObject> m_HealthRow;
        Engine::ObjectRef<Engine::UI::Text> m_MovementText;
        Engine::ObjectRef<Engine::SceneObject> m_MovementRow;
        Engine::ObjectRef<Engine::UI::Text> m_AttackText;
        Engine::ObjectRef<Engine::SceneObject> m_AttackRow;
        Engine::ObjectRef<Engine::UI::Text> m_DefenseText;
        Engine::ObjectRef<Engine::SceneObject> m_DefenseRow;
        Engine::ObjectRef<Engine::UI::Text> m_PowerText;
        Engine::ObjectRef<Engine::SceneObject> m_PowerRow;

        void SetStats(const Scripts::Runtime::Units::UnitStats& stats,
                      const Scripts::Runtime::Units::UnitStats& comparitionStats, float powerDelta);

        // Below 10000 as a whole number, else in thousands, millions or billions without
        // decimals: 15000 is "15k", 2.4 million "2M".
        static std::string LargeNumber(float number);
    };
} // namespace Scripts::Runtime::Screens
