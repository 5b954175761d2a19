#pragma once

#include "engine/render/IRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace Engine::Render
{
    enum class RenderStage
    {
        // Before drawing: layout rebuilds.
        Layout,
        // The cameras by depth, each with its world renderers and its canvases.
        Cameras,
        // Overlay canvases, once per frame, over everything.
        Overlay,
    };

    // Draws a frame at the runtime's render phase: clears the screen, runs the layout
    // passes, then the camera passes, then the overlay passes, keeps the frame when a
    // screenshot is asked for, and presents. Modules plug their drawing in as passes.
    class RenderPipeline
    {
    public:
        using Pass = std::function<void(RenderPipeline&)>;
        using PassId = uint64_t;

        RenderPipeline(Runtime& runtime, std::unique_ptr<IRenderer> renderer, std::shared_ptr<Font> font = nullptr);
        ~RenderPipeline();
        RenderPipeline(const RenderPipeline&) = delete;
        RenderPipeline& operator=(const RenderPipeline&) = delete;

        // The current runtime's pipeline, or null when it draws nothing.
        static RenderPipeline* Current();

        IRenderer& Renderer() { return *m_Renderer; }
        Painter& GetPainter() { return *m_Painter; }
        SizeI OutputSize() const { return m_Renderer->OutputSize(); }

        // The colour the screen is cleared to before the cameras draw.
        Rgba32 ClearColor() const { return m_ClearColor; }
        void SetClearColor(Rgba32 color) { m_ClearColor = color; }

        // Passes of one stage run by ascending order, ties in the order they were added.
        PassId AddPass(RenderStage stage, Pass pass, int order = 0);
        bool RemovePass(PassId id);
        bool HasPass(PassId id) const;

        // From now on every frame is kept (before it is presented) so that the last one
        // can be written; WriteScreenshot() writes it, and so does the destructor when it
        // has not been written since.
        void SetScreenshotPath(std::string path);
        const std::string& ScreenshotPath() const { return m_ScreenshotPath; }
        bool WriteScreenshot();
        // Keeps every frame in LastFrame() without writing it (tests).
        void SetKeepLastFrame(bool keep) { m_KeepLastFrame = keep; }
        const PixelImage& LastFrame() const { return m_LastFrame; }

        // Textures published by name for every material that reads one (the last one set wins);
        // a null texture removes the name.
        void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture2D> texture);
        std::shared_ptr<Texture2D> GetGlobalTexture(const std::string& name) const;

        // Expires when the pipeline goes (render textures hold it).
        std::weak_ptr<const void> Liveness() const { return m_Alive; }

        // What the render phase runs.
        void RenderFrame();
        uint64_t FramesDrawn() const { return m_FramesDrawn; }
        // Draw calls of the last frame.
        int LastDrawCalls() const { return m_LastDrawCalls; }

    private:
        struct Entry
        {
            PassId Id;
            RenderStage Stage;
            int Order;
            Pass Run;
        };

        Runtime& m_Runtime;
        std::unique_ptr<IRenderer> m_Renderer;
        std::unique_ptr<Painter> m_Painter;
        Runtime::HookId m_Hook = 0;
        std::vector<Entry> m_Passes;
        PassId m_NextPass = 1;
        Rgba32 m_ClearColor{0, 0, 0, 255};
        std::string m_ScreenshotPath;
        PixelImage m_LastFrame;
        bool m_ScreenshotPending = false;
        bool m_KeepLastFrame = false;
        uint64_t m_FramesDrawn = 0;
        int m_LastDrawCalls = 0;
        std::shared_ptr<const int> m_Alive = std::make_shared<const int>(0);
        std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> m_GlobalTextures;
    };

    // A renderer for the game: an off-screen surface of the given size when headless,
    // otherwise one drawing into the window (falling back to the off-screen surface when
    // the window cannot be drawn into). Fills in the screen facts (size, dots per inch).
    std::unique_ptr<IRenderer> CreateRenderer(bool headless, SizeI size, SDL_Window* window = nullptr);
} // namespace Engine::Render
