#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "game/Effects/TargettedEffectPrefab.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Effects
{
    // A bolt drawn as a line from one object (plus an offset) to another, following both.
    class LightningBolt : public Engine::Behaviour<LightningBolt>
    {
    public:
        // Designer field: the line on the bolt's object.
        Engine::ObjectRef<Engine::Render::LineRenderer> Line;

        void SetStart(Engine::SceneObject* object, Engine::Vector3 offset);
        void SetEnd(Engine::SceneObject* object, Engine::Vector3 offset);
        Engine::SceneObject* StartObject() const { return m_Start.Get(); }
        Engine::SceneObject* EndObject() const { return m_End.Get(); }

    protected:
        void LateUpdate() override { Refresh(); }

    private:
        void Refresh();

        Engine::ObjectRef<Engine::SceneObject> m_Start;
        Engine::Vector3 m_StartOffset;
        Engine::ObjectRef<Engine::SceneObject> m_End;
        Engine::Vector3 m_EndOffset;
    };

    // A lightning strike: the bolt shows from the source to the target, the effect strikes
    // the target after PreStrikeDuration (or its whole life without custom durations), and
    // with custom durations the bolt goes AfterStrikeDuration later. It does not fly, so its
    // wait is the preset reachTime plus m_WaitTime.
    class LighningEffectPrefab : public Engine::Behaviour<LighningEffectPrefab, TargettedEffectPrefab>
    {
    public:
        // Designer fields.
        Engine::ObjectRef<LightningBolt> Lighnting;
        bool UseCustomDuration = false;
        float PreStrikeDuration = 1.0f;
        float AfterStrikeDuration = 0.0f;

        void Trigger(Engine::Transform* from, Engine::Transform* target) override;
        // The effect's length; no flight time.
        void SetAliveTime(Engine::Transform* target) override;
    };
} // namespace Scripts::Runtime::Effects
