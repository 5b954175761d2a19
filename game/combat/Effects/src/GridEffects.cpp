/*
 * Plays a wait or skip effect on a unit when combat reports that it passed or was skipped.
 * Initialize subscribes the two handlers and DeInitialize removes them, with m_Subscribed keeping
 * the two in step. Both handlers end in Play, which takes an effect from UnitEffectsPool and
 * attaches it to the unit's transform. The Play methods return how long to wait for the effect,
 * and 0 when nothing was played.
 */
#include "game/Effects/GridEffects.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/CombatEventArgs.h"
#include "game/Combat/ICombatController.h"
#include "game/Combat/IUnit.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/GridEffectsSettings.h"
#include "game/Effects/UnitEffectPrefab.h"

#include <typeinfo>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Effects
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // Gives null at the first missing link: no unit, no component behind it, a destroyed
        // component, or one without an owner. Play treats that null as nothing to play.
        Engine::Transform* UnitTransform(const Core::IUnit* unit)
        {
            Engine::Component* mono = unit != nullptr ? unit->MonoObject() : nullptr;
            if (mono == nullptr || mono->IsDestroyed() || mono->Owner() == nullptr)
                return nullptr;
            return mono->Owner()->GetTransform();
        }
    } // namespace

    GridEffects::GridEffects(Core::ICombatEvents* combatEvents, std::shared_ptr<GridEffectsSettings> effects)
        : m_CombatEvents(combatEvents), m_Effects(std::move(effects))
    {
    }

    GridEffects::~GridEffects()
    {
        // The handlers hold a raw pointer to this object, so they must be removed before it goes.
        // The event source therefore has to outlive this object, or DeInitialize has to be called
        // earlier.
        DeInitialize();
    }

    void GridEffects::Initialize()
    {
        // A second call would add each handler twice and play every effect double.
        if (m_Subscribed || m_CombatEvents == nullptr)
            return;
        m_CombatEvents->UnitPassed() += {this, &GridEffects::HandleUnitPassed};
        m_CombatEvents->UnitSkipped() += {this, &GridEffects::HandleUnitSkipped};
        m_Subscribed = true;
    }

    void GridEffects::DeInitialize()
    {
        if (!m_Subscribed)
            return;
        m_CombatEvents->UnitPassed() -= {this, &GridEffects::HandleUnitPassed};
        m_CombatEvents->UnitSkipped() -= {this, &GridEffects::HandleUnitSkipped};
        m_Subscribed = false;
    }

    void GridEffects::HandleUnitPassed(const Core::UnitPassedParams& args)
    {
        PlayWaitEffect(args.Unit);
    }

    void GridEffects::HandleUnitSkipped(Core::IUnit* unit)
    {
        PlayUserSkipEffect(unit);
    }

    float GridEffects::PlayWaitEffect(Core::IUnit* unit)
    {
        return Play(m_Effects != nullptr ? &m_Effects->WaitEffectReference : nullptr, unit);
    }

    float GridEffects::PlayUserSkipEffect(Core::IUnit* unit)
    {
        return Play(m_Effects != nullptr ? &m_Effects->UserSkipEffectReference : nullptr, unit);
    }

    float GridEffects::Play(UnitEffectPrefabReference* reference, Core::IUnit* unit)
    {
        // An unset reference is an ordinary setting that means no effect, so it returns without a
        // warning; only a set reference that yields no instance is logged below.
        if (!UnitEffectPrefabReferenceExtension::IsSetSafe(reference))
            return 0.0f;
        UnitEffectsPool* pool = UnitEffectsPool::Instance();
        Engine::Transform* parent = UnitTransform(unit);
        if (pool == nullptr || parent == nullptr)
            return 0.0f;
        UnitEffectPrefab* effect = pool->GetEffect(reference, parent);
        if (effect == nullptr)
        {
            LoggingConfiguration::GetLogger<GridEffects>().Warning("The grid effect {} could not be played",
                                                                   reference->Key());
            return 0.0f;
        }
        return effect->WaitTime();
    }
} // namespace Scripts::Runtime::Effects
