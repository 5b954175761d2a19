/*
 * Checks how a line of a given width is drawn as several parallel segments. The helper hands each
 * segment to a callback, which the fixture sets to collect end points, so the tests count and
 * compare segments without rendering. Widths that need more than one segment also need a main
 * camera, which a test adds itself.
 */
#include "game/DebugConsole/GizmosHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Scripts::Utils::GizmosHelper;

namespace
{
    class GizmosHelperTest : public ::testing::Test
    {
    protected:
        GizmosHelperTest()
        {
            GizmosHelper::SetLineCallback([this](Engine::Vector3 from, Engine::Vector3 to)
                                          { m_Lines.emplace_back(from, to); });
        }
        // The callback is static and captures this fixture, so it has to be cleared before the
        // fixture and its list go away.
        ~GizmosHelperTest() override { GizmosHelper::SetLineCallback({}); }

        void AddCamera()
        {
            auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
            camera->SetIsMain(true);
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        std::vector<std::pair<Engine::Vector3, Engine::Vector3>> m_Lines;
    };

    TEST_F(GizmosHelperTest, AWideLineIsOneSegmentMoreThanItsWholePixels)
    {
        AddCamera();
        struct Case
        {
            float Width;
            size_t Segments;
        };
        // The count is the width rounded up, plus one: 0.2 gives 1 + 1 = 2 and 2.5 gives 3 + 1 =
        // 4. Rounding up takes -0.5 to 0, which still draws one, while -2 gives -1 and draws
        // nothing.
        for (const Case& c : std::vector<Case>{{0.0f, 1}, {0.2f, 2}, {2.5f, 4}, {-0.5f, 1}, {-2.0f, 0}})
        {
            m_Lines.clear();
            GizmosHelper::DrawLine({0, 0, 0}, {1, 0, 0}, c.Width);
            EXPECT_EQ(m_Lines.size(), c.Segments) << c.Width;
        }
    }

    TEST_F(GizmosHelperTest, TheSegmentsLieSideBySideAcrossTheLine)
    {
        AddCamera();
        GizmosHelper::DrawLine({0, 0, 0}, {2, 0, 0}, 2.0f);
        ASSERT_EQ(m_Lines.size(), 3u);
        // Each parallel to the line, the middle one on it, the outer two on either side.
        for (const auto& [from, to] : m_Lines)
            EXPECT_NEAR(from.y, to.y, 1e-4f);
        EXPECT_NEAR(m_Lines[1].first.y, 0.0f, 1e-4f);
        // A negative product means the two outer segments have opposite signs in y, whichever of
        // them is drawn first.
        EXPECT_LT(m_Lines[0].first.y * m_Lines[2].first.y, 0.0f);
    }

    TEST_F(GizmosHelperTest, WithoutACameraOnlyAPlainLineIsDrawn)
    {
        Engine::Log::ScopedCapture log;
        // A width of 0.2 needs two segments, so without a camera it logs and draws nothing; width
        // 0 needs one and gets by without.
        GizmosHelper::DrawLine({0, 0, 0}, {1, 0, 0}, 0.2f);
        EXPECT_TRUE(m_Lines.empty());
        EXPECT_TRUE(log.Contains("Camera.current is null"));
        GizmosHelper::DrawLine({0, 0, 0}, {1, 0, 0}, 0.0f);
        EXPECT_EQ(m_Lines.size(), 1u);
    }
} // namespace
