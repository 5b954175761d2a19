#include "engine/render/SdlRenderer.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Engine::Render
{
    namespace
    {
        SDL_BlendMode ToSdl(BlendMode blend)
        {
            switch (blend)
            {
            case BlendMode::None:
                return SDL_BLENDMODE_NONE;
            case BlendMode::Additive:
                return SDL_BLENDMODE_ADD;
            case BlendMode::Multiply:
                return SDL_BLENDMODE_MUL;
            case BlendMode::Alpha:
                break;
            }
            return SDL_BLENDMODE_BLEND;
        }

        // Textures are kept in the software renderer's native order: its colour-modulated
        // triangle path mis-draws RGBA-ordered textures.
        constexpr Uint32 NativeFormat = SDL_PIXELFORMAT_ARGB8888;

        void Upload(SDL_Texture* texture, int width, int height, const void* pixels, std::vector<uint8_t>& scratch)
        {
            scratch.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels, width * 4, NativeFormat, scratch.data(),
                              width * 4);
            SDL_UpdateTexture(texture, nullptr, scratch.data(), width * 4);
        }

        void LogSdlError(std::string_view what)
        {
            Console::Error(std::string(what) + ": " + SDL_GetError());
        }
    } // namespace

    std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(SizeI size, float dpi)
    {
        if (size.width <= 0 || size.height <= 0)
        {
            Console::Error("Headless renderer needs a positive size");
            return nullptr;
        }
        std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
        renderer->m_Dpi = dpi;
        renderer->m_Surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, NativeFormat);
        if (renderer->m_Surface == nullptr)
        {
            LogSdlError("Could not create the off-screen surface");
            return nullptr;
        }
        renderer->m_Renderer = SDL_CreateSoftwareRenderer(renderer->m_Surface);
        if (renderer->m_Renderer == nullptr)
        {
            LogSdlError("Could not create the software renderer");
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(renderer->m_Renderer, SDL_BLENDMODE_BLEND);
        return renderer;
    }

    std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window)
    {
        if (window == nullptr)
            return nullptr;
        std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
        renderer->m_Window = window;
        renderer->m_Renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer->m_Renderer == nullptr)
        {
            Console::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
            renderer->m_Renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer->m_Renderer == nullptr)
        {
            LogSdlError("Could not create a renderer for the window");
            renderer->m_Window = nullptr;
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(renderer->m_Renderer, SDL_BLENDMODE_BLEND);
        float ddpi = 0;
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            renderer->m_Dpi = ddpi;
        return renderer;
    }

    SdlRenderer::~SdlRenderer()
    {
        for (auto& [handle, entry] : m_Textures)
            SDL_DestroyTexture(entry.Texture);
        m_Textures.clear();
        if (m_Renderer != nullptr)
            SDL_DestroyRenderer(m_Renderer);
        if (m_Surface != nullptr)
            SDL_FreeSurface(m_Surface);
    }

    TextureHandle SdlRenderer::CreateTexture(int width, int height, PixelFormat, const void* pixels)
    {
        if (width <= 0 || height <= 0)
            return NoTexture;
        SDL_Texture* texture = SDL_CreateTexture(m_Renderer, NativeFormat, SDL_TEXTUREACCESS_STATIC, width, height);
        if (texture == nullptr)
        {
            LogSdlError("Could not create a texture");
            return NoTexture;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (pixels != nullptr)
        {
            Upload(texture, width, height, pixels, m_Scratch);
        }
        else
        {
            m_Scratch.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
            SDL_UpdateTexture(texture, nullptr, m_Scratch.data(), width * 4);
        }
        const TextureHandle handle = m_Next++;
        m_Textures[handle] = {texture, {width, height}, false};
        return handle;
    }

    void SdlRenderer::UpdateTexture(TextureHandle texture, const void* pixels)
    {
        auto found = m_Textures.find(texture);
        if (found == m_Textures.end() || pixels == nullptr || found->second.IsTarget)
            return;
        Upload(found->second.Texture, found->second.Size.width, found->second.Size.height, pixels, m_Scratch);
    }

    void SdlRenderer::DestroyTexture(TextureHandle texture)
    {
        auto found = m_Textures.find(texture);
        if (found == m_Textures.end())
            return;
        if (m_Target == texture)
            SetTarget(NoTexture);
        SDL_DestroyTexture(found->second.Texture);
        m_Textures.erase(found);
    }

    SizeI SdlRenderer::TextureSize(TextureHandle texture) const
    {
        auto found = m_Textures.find(texture);
        return found != m_Textures.end() ? found->second.Size : SizeI{};
    }

    TextureHandle SdlRenderer::CreateRenderTarget(int width, int height)
    {
        if (width <= 0 || height <= 0)
            return NoTexture;
        SDL_Texture* texture = SDL_CreateTexture(m_Renderer, NativeFormat, SDL_TEXTUREACCESS_TARGET, width, height);
        if (texture == nullptr)
        {
            LogSdlError("Could not create a render target");
            return NoTexture;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const TextureHandle handle = m_Next++;
        m_Textures[handle] = {texture, {width, height}, true};
        // A new target starts transparent.
        SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
        SDL_SetRenderTarget(m_Renderer, texture);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_Renderer);
        SDL_SetRenderTarget(m_Renderer, previous);
        return handle;
    }

    void SdlRenderer::SetTarget(TextureHandle target)
    {
        auto found = m_Textures.find(target);
        if (found == m_Textures.end() || !found->second.IsTarget)
        {
            m_Target = NoTexture;
            SDL_SetRenderTarget(m_Renderer, nullptr);
            return;
        }
        m_Target = target;
        SDL_SetRenderTarget(m_Renderer, found->second.Texture);
    }

    SizeI SdlRenderer::OutputSize() const
    {
        if (m_Surface != nullptr)
            return {m_Surface->w, m_Surface->h};
        int w = 0;
        int h = 0;
        if (m_Target == NoTexture)
        {
            SDL_GetRendererOutputSize(m_Renderer, &w, &h);
            return {w, h};
        }
        // The renderer reports the current target's size; the screen's is the window's.
        SDL_GetWindowSizeInPixels(m_Window, &w, &h);
        return {w, h};
    }

    SizeI SdlRenderer::TargetSize() const
    {
        if (m_Target == NoTexture)
            return OutputSize();
        return TextureSize(m_Target);
    }

    void SdlRenderer::Clear(Rgba32 color)
    {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        SDL_SetRenderDrawColor(m_Renderer, color.r, color.g, color.b, color.a);
        SDL_RenderClear(m_Renderer);
    }

    void SdlRenderer::DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, BlendMode blend, const RectI* clip)
    {
        if (vertices.size() < 3)
            return;
        SDL_Texture* native = nullptr;
        if (texture != NoTexture)
        {
            auto found = m_Textures.find(texture);
            if (found == m_Textures.end())
                return;
            native = found->second.Texture;
        }
        const int height = TargetSize().height;
        if (clip != nullptr)
        {
            if (clip->width <= 0 || clip->height <= 0)
                return;
            const SDL_Rect rect{clip->x, height - (clip->y + clip->height), clip->width, clip->height};
            SDL_RenderSetClipRect(m_Renderer, &rect);
        }
        else
        {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
        }

        const SDL_BlendMode mode = ToSdl(blend);
        if (native != nullptr)
            SDL_SetTextureBlendMode(native, mode);
        else
            SDL_SetRenderDrawBlendMode(m_Renderer, mode);

        // SDL's software renderer draws two triangles that make an upright rectangle as a
        // blit whose source rectangle it truncates to whole texels; a nudge of 1/256 texel
        // keeps texture coordinates on texel edges from falling one short.
        float nudgeU = 0;
        float nudgeV = 0;
        if (native != nullptr)
        {
            const SizeI size = m_Textures.find(texture)->second.Size;
            nudgeU = 1.0f / (256.0f * static_cast<float>(size.width));
            nudgeV = 1.0f / (256.0f * static_cast<float>(size.height));
        }
        m_Vertices.resize(vertices.size());
        const float flip = static_cast<float>(height);
        for (size_t i = 0; i < vertices.size(); ++i)
        {
            NativeVertex& out = m_Vertices[i];
            out.x = vertices[i].position.x;
            out.y = flip - vertices[i].position.y;
            out.color = vertices[i].color;
            out.u = std::clamp(vertices[i].uv.x + nudgeU, 0.0f, 1.0f);
            out.v = std::clamp(1.0f - vertices[i].uv.y + nudgeV, 0.0f, 1.0f);
        }
        static_assert(sizeof(Rgba32) == sizeof(SDL_Color));
        // One stride for all three arrays: the software path steps through them alike.
        const int stride = static_cast<int>(sizeof(NativeVertex));
        const int count = static_cast<int>(vertices.size());
        const int result = SDL_RenderGeometryRaw(
            m_Renderer, native, &m_Vertices[0].x, stride, reinterpret_cast<const SDL_Color*>(&m_Vertices[0].color),
            stride, native != nullptr ? &m_Vertices[0].u : nullptr, stride, count,
            indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()), sizeof(int));
        if (result != 0)
            LogSdlError("Drawing triangles failed");
        ++m_DrawCalls;
    }

    PixelImage SdlRenderer::ReadPixels(const RectI& rect)
    {
        const SizeI size = TargetSize();
        const int x0 = std::clamp(rect.x, 0, size.width);
        const int y0 = std::clamp(rect.y, 0, size.height);
        const int x1 = std::clamp(rect.x + rect.width, 0, size.width);
        const int y1 = std::clamp(rect.y + rect.height, 0, size.height);
        PixelImage image(x1 - x0, y1 - y0);
        if (image.Empty())
            return image;
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        const SDL_Rect area{x0, size.height - y1, x1 - x0, y1 - y0};
        if (SDL_RenderReadPixels(m_Renderer, &area, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0)
            LogSdlError("Reading pixels failed");
        return image;
    }

    void SdlRenderer::Present()
    {
        if (m_Window != nullptr)
            SDL_RenderPresent(m_Renderer);
        else
            SDL_RenderFlush(m_Renderer);
        m_DrawCalls = 0;
    }
} // namespace Engine::Render
