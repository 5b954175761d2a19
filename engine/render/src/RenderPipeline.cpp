/*
 * Drives the drawing of a frame: a hook on the runtime's render phase calls RenderFrame, which
 * clears the screen, runs the passes sorted by stage and order, optionally keeps a copy of the
 * pixels, and presents. The pipeline registers itself in a slot on the runtime, which is how
 * Current finds it. CreateRenderer chooses between window and off-screen drawing and publishes the
 * output size to Screen before a pipeline exists.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/log/Log.h"
#include "engine/render/RetainedFrameRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace Engine::Render
{
    namespace
    {
        // The off-screen surface keeps its pixels between frames, so a frame like the last one
        // need not be drawn again.
        std::unique_ptr<IRenderer> RetainWhereKept(std::unique_ptr<IRenderer> renderer)
        {
            // The cast gives null for any other kind of renderer, which is then returned
            // unwrapped, as is one that draws into a window.
            const auto* sdl = dynamic_cast<const SdlRenderer*>(renderer.get());
            if (sdl != nullptr && sdl->IsHeadless())
                return std::make_unique<RetainedFrameRenderer>(std::move(renderer));
            return renderer;
        }

        // Where a runtime keeps its pipeline (runtime extensions are made by the runtime).
        struct PipelineSlot
        {
            explicit PipelineSlot(Runtime&) {}
            RenderPipeline* Pipeline = nullptr;
        };
    } // namespace

    RenderPipeline::RenderPipeline(Runtime& runtime, std::unique_ptr<IRenderer> renderer, std::shared_ptr<Font> font)
        : m_Runtime(runtime), m_Renderer(RetainWhereKept(std::move(renderer)))
    {
        // The painter keeps drawing through the wrapped renderer, so it can be made only after
        // m_Renderer is set.
        m_Painter = std::make_unique<Painter>(*m_Renderer, std::move(font));
        m_Hook = runtime.AddPhaseHook(FramePhase::Render, [this] { RenderFrame(); });
        AddPass(RenderStage::Cameras,
                [](RenderPipeline& pipeline)
                {
                    if (auto* scene = SceneRenderer::Find())
                        scene->DrawCameras(pipeline.GetPainter());
                });
        runtime.Extension<PipelineSlot>().Pipeline = this;
        const SizeI size = m_Renderer->OutputSize();
        Screen::SetSize(size.width, size.height);
        Screen::SetDpi(m_Renderer->Dpi());
    }

    RenderPipeline::~RenderPipeline()
    {
        // A kept frame that was never saved is written now, while the pipeline is still whole.
        if (m_ScreenshotPending)
            WriteScreenshot();
        // The hook captures this, so it has to go before the object does.
        m_Runtime.RemovePhaseHook(m_Hook);
        // The slot is cleared only if it still names this pipeline; one constructed later on the
        // same runtime has overwritten it and must stay current.
        if (auto* slot = m_Runtime.FindExtension<PipelineSlot>(); slot != nullptr && slot->Pipeline == this)
            slot->Pipeline = nullptr;
        m_Painter.reset();
    }

    void RenderPipeline::SetGlobalTexture(const std::string& name, std::shared_ptr<Texture2D> texture)
    {
        // Setting null removes the name, so the map holds no null entries and a missing name reads
        // back as null.
        if (texture == nullptr)
            m_GlobalTextures.erase(name);
        else
            m_GlobalTextures[name] = std::move(texture);
    }

    std::shared_ptr<Texture2D> RenderPipeline::GetGlobalTexture(const std::string& name) const
    {
        auto found = m_GlobalTextures.find(name);
        return found != m_GlobalTextures.end() ? found->second : nullptr;
    }

    RenderPipeline* RenderPipeline::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            return nullptr;
        auto* slot = runtime->FindExtension<PipelineSlot>();
        return slot != nullptr ? slot->Pipeline : nullptr;
    }

    RenderPipeline::PassId RenderPipeline::AddPass(RenderStage stage, Pass pass, int order)
    {
        const PassId id = m_NextPass++;
        Entry entry{id, stage, order, std::move(pass)};
        // upper_bound places a new pass after those with equal stage and order, so ties run in the
        // order they were added. With orders 0 and 5 in one stage, another 0 lands between them.
        auto at = std::upper_bound(m_Passes.begin(), m_Passes.end(), entry,
                                   [](const Entry& a, const Entry& b)
                                   { return a.Stage != b.Stage ? a.Stage < b.Stage : a.Order < b.Order; });
        m_Passes.insert(at, std::move(entry));
        return id;
    }

    bool RenderPipeline::RemovePass(PassId id)
    {
        auto found = std::find_if(m_Passes.begin(), m_Passes.end(), [id](const Entry& e) { return e.Id == id; });
        if (found == m_Passes.end())
            return false;
        m_Passes.erase(found);
        return true;
    }

    bool RenderPipeline::HasPass(PassId id) const
    {
        return std::any_of(m_Passes.begin(), m_Passes.end(), [id](const Entry& e) { return e.Id == id; });
    }

    void RenderPipeline::SetScreenshotPath(std::string path)
    {
        m_ScreenshotPath = std::move(path);
    }

    bool RenderPipeline::WriteScreenshot()
    {
        // Cleared before the checks, so a failed write is not tried again by the destructor unless
        // another frame is kept.
        m_ScreenshotPending = false;
        if (m_ScreenshotPath.empty())
            return false;
        if (m_LastFrame.Empty())
        {
            Log::Get("Engine.Render.RenderPipeline")
                .Error("No frame was drawn, so there is no screenshot: {}", m_ScreenshotPath);
            return false;
        }
        return Screenshot::SavePng(m_LastFrame, m_ScreenshotPath);
    }

    // Each pass starts on the screen target with no clip, whatever the one before it left set.
    // Changes to m_Passes made during the walk take effect in the next frame: a pass added now
    // waits, and one removed now still runs if its turn has not come.
    void RenderPipeline::RenderFrame()
    {
        const SizeI size = m_Renderer->OutputSize();
        if (size.width != Screen::Width() || size.height != Screen::Height())
            Screen::SetSize(size.width, size.height);

        m_Renderer->SetTarget(NoTexture);
        m_Renderer->Clear(m_ClearColor);
        m_Painter->SetClip(std::nullopt);
        // A pass may add or remove passes; walk a copy.
        const std::vector<Entry> passes = m_Passes;
        for (const auto& entry : passes)
        {
            entry.Run(*this);
            // Batched drawing must go out before the clip and target are reset, or it would land
            // under the wrong state.
            m_Painter->Flush();
            m_Painter->SetClip(std::nullopt);
            if (m_Renderer->Target() != NoTexture)
                m_Renderer->SetTarget(NoTexture);
        }
        m_Painter->EndFrame();
        if (!m_ScreenshotPath.empty() || m_KeepLastFrame)
        {
            // Read before Present, while the finished frame is still the one being drawn. Each
            // kept frame replaces the last, so the screenshot shows the newest one; the file
            // itself is written later by WriteScreenshot.
            m_LastFrame = m_Renderer->ReadPixels({0, 0, size.width, size.height});
            m_ScreenshotPending = !m_ScreenshotPath.empty();
        }
        // Present sets the retained renderer's draw count back to zero, so the count is taken
        // first.
        m_LastDrawCalls = m_Renderer->DrawCallCount();
        m_Renderer->Present();
        ++m_FramesDrawn;
    }

    namespace
    {
        // The modes of the window's display, smallest first; none when SDL cannot say (the
        // screen then offers the window size alone).
        std::vector<Resolution> DisplayModes(SDL_Window* window)
        {
            std::vector<Resolution> modes;
            const int display = SDL_GetWindowDisplayIndex(window);
            // SDL reports failure as a negative number, for the display index and the mode count
            // alike; either way the loop does not run and the list stays empty.
            const int count = display >= 0 ? SDL_GetNumDisplayModes(display) : 0;
            for (int i = 0; i < count; ++i)
            {
                SDL_DisplayMode mode{};
                if (SDL_GetDisplayMode(display, i, &mode) == 0)
                    modes.push_back({mode.w, mode.h, mode.refresh_rate});
            }
            // Width decides first, then height, then refresh rate: 1920 x 1080 at 60 Hz comes
            // before the same size at 144 Hz, and both come before 1920 x 1200.
            std::sort(
                modes.begin(), modes.end(),
                [](const Resolution& a, const Resolution& b)
                { return std::tie(a.width, a.height, a.refreshRate) < std::tie(b.width, b.height, b.refreshRate); });
            return modes;
        }
    } // namespace

    // Can return null when the off-screen renderer cannot be made either, so the caller must
    // check. The display modes are published only when drawing into the window succeeded.
    std::unique_ptr<IRenderer> CreateRenderer(bool headless, SizeI size, SDL_Window* window)
    {
        std::unique_ptr<IRenderer> renderer;
        if (!headless && window != nullptr)
        {
            renderer = SdlRenderer::CreateForWindow(window);
            if (!renderer)
                Log::Get("Engine.Render.RenderPipeline")
                    .Warning("The window cannot be drawn into; drawing off-screen instead");
            else
                Screen::SetResolutions(DisplayModes(window));
        }
        if (!renderer)
            renderer = SdlRenderer::CreateHeadless(size);
        if (renderer)
        {
            // The renderer's own output size is published, since it may differ from the size asked
            // for.
            const SizeI output = renderer->OutputSize();
            Screen::SetSize(output.width, output.height);
            Screen::SetDpi(renderer->Dpi());
        }
        return renderer;
    }
} // namespace Engine::Render
