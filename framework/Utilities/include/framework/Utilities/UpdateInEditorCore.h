#pragma once

#include "engine/core/Component.h"
#include "framework/Utilities/FastUpdate.h"

namespace Korvel::Framework::Core::Utilities
{
    // A component that joins the FastUpdate lists while it is enabled, instead of having
    // a per-frame hook of its own. Which lists it joins is chosen by the Register*
    // properties; enabling it removes before adding, so it is never listed twice.
    class UpdateInEditorCore : public Engine::Behaviour<UpdateInEditorCore>
    {
    public:
        enum class UpdateExecutionOrder
        {
            OnBeforeUpdate = 0,
            OnUpdate = 1,
            OnAfterUpdate = 2,
        };

        bool UseUnscaledTime = false;

        virtual bool RegisterOnBeforeUpdate() const { return false; }
        virtual bool RegisterOnUpdate() const { return true; }
        virtual bool RegisterOnAfterUpdate() const { return false; }
        // The list OnUpdate joins.
        virtual UpdateExecutionOrder OnUpdateExecutionOrder() const { return UpdateExecutionOrder::OnUpdate; }

        virtual void OnBeforeUpdate() {}
        virtual void OnUpdate() {}
        virtual void OnAfterUpdate() {}

        // Scaled time since start.
        virtual float GetTime() const;
        // This frame's unscaled delta when UseUnscaledTime is set, else the scaled one.
        virtual float GetDeltaTime() const;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        void Unregister();
    };
} // namespace Korvel::Framework::Core::Utilities
