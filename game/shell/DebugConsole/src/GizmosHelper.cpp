/*
 * Draws lines through a callback that can be replaced, and does nothing visible while none is set.
 * A thick line is made of parallel thin ones, spaced in screen space and turned back into world
 * points.
 */
#include "game/DebugConsole/GizmosHelper.h"

#include "engine/core/MathCs.h"
#include "engine/render/Camera.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <cmath>

namespace Scripts::Utils
{
    namespace
    {
        GizmosHelper::LineCallback& Callback()
        {
            // Created on first use, so the callback can be set at any time during start-up.
            static GizmosHelper::LineCallback s_Callback;
            return s_Callback;
        }

        void Line(Engine::Vector3 from, Engine::Vector3 to)
        {
            if (Callback())
                Callback()(from, to);
        }
    } // namespace

    void GizmosHelper::SetLineCallback(LineCallback callback)
    {
        Callback() = std::move(callback);
    }

    void GizmosHelper::DrawLine(Engine::Vector3 p1, Engine::Vector3 p2, float width)
    {
        const int32_t n = Engine::MathCs::CeilToInt(width);
        // Widths above -1 and up to 0 round up to 0 and give a single line, with no camera needed.
        if (n == 0)
        {
            Line(p1, p2);
            return;
        }
        const Engine::Render::Camera* camera = Engine::Render::Camera::Main();
        if (camera == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<GizmosHelper>().Error("Camera.current is null");
            return;
        }
        const Engine::Vector3 s1 = camera->WorldToScreenPoint(p1);
        const Engine::Vector3 s2 = camera->WorldToScreenPoint(p2);
        const Engine::Vector3 along = s2 - s1;
        const Engine::Vector3 d = along.Magnitude() > 0.00001f ? along.Normalized() : Engine::Vector3{};
        // The cross product with the z axis has no z part, so the offsets leave the points' depth
        // alone. Coinciding ends give a zero direction, and the copies then fall on one another.
        const Engine::Vector3 side = Engine::Vector3::Cross(d, Engine::Vector3{0, 0, 1});
        for (int32_t i = 0; i <= n; ++i)
        {
            // Runs from -0.5 to 0.5 in n + 1 steps. A width of 2.5 gives n = 3 and four lines, at
            // about -1.24, -0.41, 0.41 and 1.24 from the middle.
            const float t = static_cast<float>(i) / static_cast<float>(n) - 0.5f;
            const Engine::Vector3 offset = side * (0.99f * width * t);
            Line(camera->ScreenToWorldPoint(s1 + offset), camera->ScreenToWorldPoint(s2 + offset));
        }
    }
} // namespace Scripts::Utils
