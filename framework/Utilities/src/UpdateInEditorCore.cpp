/*
 * Ties a component's enabled state to the FastUpdate lists. OnEnable builds delegates from this
 * object and its virtual methods and registers them; OnDisable and OnDestroy take them out through
 * Unregister. Removal works because a delegate built later from the same object and method
 * compares equal.
 */
#include "framework/Utilities/UpdateInEditorCore.h"

#include "engine/runtime/Time.h"

namespace Korvel::Framework::Core::Utilities
{
    namespace
    {
        using Action = FastUpdate::Action;
    }

    float UpdateInEditorCore::GetTime() const
    {
        // Scaled even when UseUnscaledTime is set; of the two time getters, only GetDeltaTime
        // reads that flag.
        return Engine::Time::ScaledTime();
    }

    float UpdateInEditorCore::GetDeltaTime() const
    {
        return UseUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    }

    void UpdateInEditorCore::OnEnable()
    {
        if (RegisterOnBeforeUpdate())
        {
            const Action before(this, &UpdateInEditorCore::OnBeforeUpdate);
            FastUpdate::RemoveOnBeforeUpdate(before);
            FastUpdate::AddOnBeforeUpdate(before);
        }
        // Added after OnBeforeUpdate and ahead of OnAfterUpdate, so if OnUpdate shares a list with
        // one of them, they still run in that order.
        if (RegisterOnUpdate())
        {
            const Action update(this, &UpdateInEditorCore::OnUpdate);
            switch (OnUpdateExecutionOrder())
            {
            case UpdateExecutionOrder::OnBeforeUpdate:
                FastUpdate::RemoveOnBeforeUpdate(update);
                FastUpdate::AddOnBeforeUpdate(update);
                break;
            case UpdateExecutionOrder::OnUpdate:
                FastUpdate::RemoveOnUpdate(update);
                FastUpdate::AddOnUpdate(update);
                break;
            case UpdateExecutionOrder::OnAfterUpdate:
                FastUpdate::RemoveOnAfterUpdate(update);
                FastUpdate::AddOnAfterUpdate(update);
                break;
            }
        }
        if (RegisterOnAfterUpdate())
        {
            const Action after(this, &UpdateInEditorCore::OnAfterUpdate);
            FastUpdate::RemoveOnAfterUpdate(after);
            FastUpdate::AddOnAfterUpdate(after);
        }
    }

    void UpdateInEditorCore::Unregister()
    {
        FastUpdate::RemoveOnBeforeUpdate(Action(this, &UpdateInEditorCore::OnBeforeUpdate));
        FastUpdate::RemoveOnAfterUpdate(Action(this, &UpdateInEditorCore::OnAfterUpdate));
        // OnUpdate is taken out of all three lists, since OnUpdateExecutionOrder may answer
        // differently now than when the component was enabled; removing an unlisted callback does
        // nothing.
        const Action update(this, &UpdateInEditorCore::OnUpdate);
        FastUpdate::RemoveOnUpdate(update);
        FastUpdate::RemoveOnBeforeUpdate(update);
        FastUpdate::RemoveOnAfterUpdate(update);
    }

    void UpdateInEditorCore::OnDisable()
    {
        Unregister();
    }

    void UpdateInEditorCore::OnDestroy()
    {
        Unregister();
    }
} // namespace Korvel::Framework::Core::Utilities
