/*
 * Strikes a target with a bolt drawn as a line between two objects, then reports the hit. Trigger
 * fixes both ends of the LightningBolt, shows it and builds a timed sequence: a wait, the hit
 * callback, a second wait and the hiding of the bolt. The sequence goes to Fly, which replaces the
 * one before it. Its callbacks hold object references that are checked again when they run, since
 * the effect, the bolt or the target may be gone by then.
 */
#include "game/Effects/LighningEffectPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Scripts::Runtime::Effects
{
    void LightningBolt::SetStart(Engine::SceneObject* object, Engine::Vector3 offset)
    {
        m_Start = Engine::ObjectRef<Engine::SceneObject>(object);
        m_StartOffset = offset;
        Refresh();
    }

    void LightningBolt::SetEnd(Engine::SceneObject* object, Engine::Vector3 offset)
    {
        m_End = Engine::ObjectRef<Engine::SceneObject>(object);
        m_EndOffset = offset;
        Refresh();
    }

    // Runs after either end is set and draws only once both objects exist. World space is needed
    // because the two positions come from different objects.
    void LightningBolt::Refresh()
    {
        Engine::Render::LineRenderer* line = Line.Get();
        const Engine::SceneObject* start = m_Start.Get();
        const Engine::SceneObject* end = m_End.Get();
        if (line == nullptr || start == nullptr || end == nullptr)
            return;
        line->SetUseWorldSpace(true);
        line->SetPositions(
            {start->GetTransform()->Position() + m_StartOffset, end->GetTransform()->Position() + m_EndOffset});
    }

    void LighningEffectPrefab::SetAliveTime(Engine::Transform*)
    {
        // A bolt does not travel, so its life is the fixed Lenght whatever the distance.
        m_LiveTime = Lenght;
    }

    void LighningEffectPrefab::Trigger(Engine::Transform* from, Engine::Transform* target)
    {
        if (target == nullptr || Owner() == nullptr)
            return;
        SetAliveTime(target);
        Engine::ObjectRef<Engine::SceneObject> boltObject;
        if (LightningBolt* bolt = Lighnting.Get())
        {
            // Without a source the bolt starts from the effect's own object.
            bolt->SetStart(from != nullptr ? from->Owner() : Owner(), StartPositionOffset);
            bolt->SetEnd(target->Owner(), EndPositionOffset);
            bolt->Owner()->SetActive(true);
            boltObject = Engine::ObjectRef<Engine::SceneObject>(bolt->Owner());
        }

        Engine::ObjectRef<LighningEffectPrefab> self(this);
        Engine::ObjectRef<Engine::Transform> aim(target);
        const bool custom = UseCustomDuration;
        Engine::Sequence strike = Engine::Sequence::Create();
        strike.Target(this);
        // This needs the m_LiveTime that SetAliveTime set above, unless the custom duration is in
        // use.
        strike.AppendInterval(custom ? PreStrikeDuration : m_LiveTime);
        strike.AppendCallback(
            [self, aim]
            {
                LighningEffectPrefab* at = self.Get();
                if (at == nullptr)
                    return;
                if (Engine::Transform* to = aim.Get())
                    at->Owner()->GetTransform()->SetPosition(to->Position());
                // Listeners are told of the hit even if the target has vanished; only the move
                // onto it is skipped.
                at->OnReachTarget.Invoke();
            });
        strike.AppendInterval(AfterStrikeDuration);
        strike.AppendCallback(
            [boltObject, custom]
            {
                if (Engine::SceneObject* bolt = boltObject.Get(); bolt != nullptr && custom)
                    bolt->SetActive(false);
            });
        Fly(strike);
    }
} // namespace Scripts::Runtime::Effects
