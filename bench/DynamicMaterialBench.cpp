// links: korvel_visuals korvel_utilities engine_ui engine_render engine_testing
//
// 200 images, each with a dynamic material, on a canvas drawn headless through the software
// renderer at 540 x 960. Static: every image greyed out (saturation -1), so the CPU-made
// texture variants are made once and reused. Changing: every image's saturation moves every
// frame (each on its own phase), so every frame makes new variants. Google Benchmark reports
// the CPU time per frame.
#include "framework/Utilities/FastUpdate.h"
#include "framework/Visuals/DynamicMaterial.h"
#include "framework/Visuals/SharedMaterial.h"

#include "engine/render/MaterialDraw.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Engine;
using Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial;

namespace
{
    constexpr int Images = 200;
    // Fewer sprites than images, so each sprite is shared by ten of them: image i takes sprite i %
    // 20.
    constexpr int Sprites = 20;

    // The index shifts red and blue, which gives each sprite its own pixels. Red is meant to wrap
    // in the cast to a byte: at x = 47 and index 19 it is 235 + 209 = 444, stored as 188. Green
    // and blue stay below 256.
    std::shared_ptr<Render::Sprite> Icon(int index)
    {
        auto texture = std::make_shared<Render::Texture2D>(48, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                texture->SetPixel(x, y,
                                  {static_cast<uint8_t>(x * 5 + index * 11), static_cast<uint8_t>(y * 5),
                                   static_cast<uint8_t>(128 + index * 6), 255});
        texture->Apply();
        return Render::Sprite::Create(texture, "icon");
    }

    class MaterialScreen
    {
    public:
        MaterialScreen() : m_Pipeline(m_Runtime.Get(), Render::SdlRenderer::CreateHeadless({540, 960}))
        {
            // These two hold state outside the screen, and the library may run a benchmark
            // function several times in one process, so they are cleared before any material is
            // created.
            Korvel::Framework::Core::Utilities::FastUpdate::Reset();
            Korvel::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial::Reset();
            SceneObject* canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<UI::LayoutRect>();
            canvas->AddComponent<UI::Canvas>();
            std::vector<std::shared_ptr<Render::Sprite>> icons;
            for (int i = 0; i < Sprites; ++i)
                icons.push_back(Icon(i));
            for (int i = 0; i < Images; ++i)
            {
                SceneObject* cell = SceneObject::Create("Cell", canvas);
                auto* rect = cell->AddComponent<UI::LayoutRect>();
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({0, 0});
                rect->SetPivot({0, 0});
                rect->SetSizeDelta({48, 48});
                // Ten cells to a row; i / 10 is an integer division, so it gives the row. Image
                // 199 lands in column 9, row 19, at (478, 884), and ends at (526, 932), within 540
                // x 960.
                rect->SetAnchoredPosition({static_cast<float>(i % 10) * 52 + 10, static_cast<float>(i / 10) * 46 + 10});
                cell->AddComponent<UI::Image>()->SetSprite(icons[static_cast<size_t>(i % Sprites)]);
                auto* material = cell->AddComponent<DynamicMaterial>();
                material->SetSaturation(-1);
                m_Materials.push_back(material);
            }
            // Runs before the caller's timing loop, so the work of the first frames stays out of
            // the result.
            m_Runtime.RunFrames(3);
        }
        // The body runs before the members are destroyed, so the runtime and the pipeline still
        // exist during these resets.
        ~MaterialScreen()
        {
            Korvel::Framework::Core::Utilities::FastUpdate::Reset();
            Render::ResetAdjustedVariants();
            Screen::Reset();
        }
        MaterialScreen(const MaterialScreen&) = delete;
        MaterialScreen& operator=(const MaterialScreen&) = delete;

        void Frame() { m_Runtime.Get().Frame(); }
        // Neighbouring images are one radian apart and a frame adds 0.05, so a cycle takes about
        // 126 frames. In frame 1, image 0 gets sin(0.05), about 0.05, and image 1 gets sin(1.05),
        // about 0.87.
        void MoveSaturation(int frame)
        {
            for (size_t i = 0; i < m_Materials.size(); ++i)
                m_Materials[i]->SetSaturation(std::sin(static_cast<float>(frame) * 0.05f + static_cast<float>(i)));
        }
        int DrawCalls() const { return m_Pipeline.LastDrawCalls(); }

    private:
        // Must stay declared before the pipeline, which is built from it and destroyed ahead of
        // it.
        Testing::HeadlessRuntime m_Runtime;
        Render::RenderPipeline m_Pipeline;
        // Plain pointers to components on the scene's cells; the list does not own them.
        std::vector<DynamicMaterial*> m_Materials;
    };

    void DynamicMaterialsStatic(benchmark::State& state)
    {
        MaterialScreen screen;
        for (auto _ : state)
            screen.Frame();
        // Read once after the loop, so it is the count of the last frame, not an average.
        state.counters["draw calls"] = static_cast<double>(screen.DrawCalls());
    }

    void DynamicMaterialsSaturationEveryFrame(benchmark::State& state)
    {
        MaterialScreen screen;
        int frame = 0;
        for (auto _ : state)
        {
            // Setting the 200 saturations is inside the timed loop, so its cost counts towards the
            // frame.
            screen.MoveSaturation(++frame);
            screen.Frame();
        }
        state.counters["draw calls"] = static_cast<double>(screen.DrawCalls());
    }
} // namespace

BENCHMARK(DynamicMaterialsStatic)->Unit(benchmark::kMillisecond);
BENCHMARK(DynamicMaterialsSaturationEveryFrame)->Unit(benchmark::kMillisecond);
