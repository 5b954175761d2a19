#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/UI/TextHelper.h"

#include <optional>

namespace Scripts::UI
{
    // The target a progress bar is growing to.
    class FillAction
    {
    public:
        std::optional<Engine::RoutineHandle> AnimateCoroutine;
        float Fill = 0;
        // Seconds to grow from empty to Fill.
        float Time = 0;
        bool Done = false;

        void SetNew(float progress, float time)
        {
            Fill = progress;
            Time = time;
            Done = false;
        }
    };

    // A horizontal bar filled from 0 to 1, with an optional head riding on the filled edge
    // while it grows, a percentage text and a mark shown when full.
    class ProgressBar : public Engine::Behaviour<ProgressBar>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> m_Progress;
        Engine::ObjectRef<TextHelper> m_ProgressText;
        Engine::ObjectRef<Engine::SceneObject> m_Head;
        // Seconds of game time the head stays after growing ends.
        float m_HeadKillDelay = 0;
        Engine::ObjectRef<Engine::SceneObject> m_FinishedMark;

        void SetProgress(float fill, bool animate, float time);
        // Does not clamp and leaves the pending target alone.
        void SetProgressInstant(float progress);
        // Completes when the bar has reached the clamped fill.
        Engine::Task<> AnimateProgress(float fill, float time);
        void FinishAnim();

        const FillAction& PendingFill() const { return m_FillAction; }
        static bool IsFull(float fill);
        static std::string PercentText(float fill);

    protected:
        void OnDisable() override { FinishAnim(); }

    private:
        struct HeadTrack
        {
            float X = 0;
            float Y = 0;
            float Z = 0;
            float Width = 0;
        };

        HeadTrack BeginGrowth();
        // One step towards `fill`; false once the bar is no longer below it.
        bool Step(float fill, float time, HeadTrack& track);
        void EndGrowth(float fill);
        Engine::Routine Grow();
        Engine::Routine RemoveHead();
        void SetHeadActive(bool active);

        FillAction m_FillAction;
    };
} // namespace Scripts::UI
