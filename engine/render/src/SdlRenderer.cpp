/*
 * Draws triangles, clears and textures through SDL, either for a window or into an off-screen
 * surface. DrawTriangles converts the geometry to SDL's top-down coordinates, picks out upright
 * rectangles for DrawRect and sends the rest through SubmitGeometry. Off screen, DrawRect writes
 * pixels straight into the surface, and a clear is put off so that opaque rectangles need not be
 * cleared beneath. Direct writes and SDL's command queue share that surface, so FlushSdl has to
 * run before a direct write, and LandClear before SDL draws to the screen or its pixels are read.
 */
#include "engine/render/SdlRenderer.h"

#include "SoftwareRaster.h"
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
            // Alpha ends here, as does any value outside the enum.
            return SDL_BLENDMODE_BLEND;
        }

        // Textures are kept in the software renderer's native order: its colour-modulated
        // triangle path mis-draws RGBA-ordered textures.
        constexpr Uint32 NativeFormat = SDL_PIXELFORMAT_ARGB8888;

        // Opaque rectangles a pending clear keeps track of before it lands anyway.
        constexpr size_t MaxCoveredBoxes = 64;

        // Compares values, not indices, so quads whose triangles have separate but identical
        // corner vertices still match. The floats have to be exactly equal.
        bool SameVertex(const auto& a, const auto& b)
        {
            return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
        }

        // Call it right after the failing SDL call, since another failure would replace the
        // message.
        void LogSdlError(std::string_view what)
        {
            Log::Get("Engine.Render.SdlRenderer").Error("{}: {}", what, SDL_GetError());
        }
    } // namespace

    // Makes a software renderer that draws into a surface owned by the result. On an early return
    // the destructor frees whatever was already created.
    std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(SizeI size, float dpi)
    {
        if (size.width <= 0 || size.height <= 0)
        {
            Log::Get("Engine.Render.SdlRenderer").Error("Headless renderer needs a positive size");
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

    // The window is borrowed and has to outlive the renderer. Without an accelerated renderer it
    // falls back to software, and returns null only if that fails too or the window is null.
    std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window)
    {
        if (window == nullptr)
            return nullptr;
        std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
        renderer->m_Window = window;
        renderer->m_Renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer->m_Renderer == nullptr)
        {
            Log::Get("Engine.Render.SdlRenderer")
                .Warning("No accelerated renderer, drawing in software: {}", SDL_GetError());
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
        // When the display cannot report a density, m_Dpi keeps its initial value.
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            renderer->m_Dpi = ddpi;
        return renderer;
    }

    // Textures belong to the SDL renderer and the software renderer draws into the surface, so
    // they are released in that order. The window is left to its owner.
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

    // The format argument is ignored: pixels are read as tightly packed RGBA bytes, width * 4 to a
    // row. Handles come from a rising counter, so destroying a texture does not free its handle
    // for another one.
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
        const TextureHandle handle = m_Next++;
        TextureEntry& entry = m_Textures[handle];
        entry.Texture = texture;
        entry.Size = {width, height};
        if (pixels != nullptr)
        {
            Upload(entry, pixels);
        }
        else
        {
            // SDL leaves the contents of a new texture undefined, so zeros are uploaded to make it
            // transparent.
            m_Scratch.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
            SDL_UpdateTexture(texture, nullptr, m_Scratch.data(), width * 4);
            if (m_Surface != nullptr)
                entry.Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        }
        return handle;
    }

    // Converts to the native order and replaces the whole texture. Off screen the converted pixels
    // stay in the entry, because DrawRect copies from them; with a window they only pass through
    // m_Scratch.
    void SdlRenderer::Upload(TextureEntry& entry, const void* pixels)
    {
        const int width = entry.Size.width;
        const int height = entry.Size.height;
        void* native = nullptr;
        if (m_Surface != nullptr)
        {
            entry.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
            native = entry.Pixels.data();
        }
        else
        {
            m_Scratch.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
            native = m_Scratch.data();
        }
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels, width * 4, NativeFormat, native, width * 4);
        SDL_UpdateTexture(entry.Texture, nullptr, native, width * 4);
        // Recomputed on each upload, since DrawRect relies on it to skip both blending and the
        // clear underneath.
        if (m_Surface != nullptr)
            entry.Opaque = Raster::AllOpaque(entry.Pixels.data(), entry.Pixels.size());
    }

    // Unknown handles, null pixels and render targets are silently ignored. The data has to cover
    // the full texture size.
    void SdlRenderer::UpdateTexture(TextureHandle texture, const void* pixels)
    {
        auto found = m_Textures.find(texture);
        if (found == m_Textures.end() || pixels == nullptr || found->second.IsTarget)
            return;
        Upload(found->second, pixels);
    }

    void SdlRenderer::DestroyTexture(TextureHandle texture)
    {
        auto found = m_Textures.find(texture);
        if (found == m_Textures.end())
            return;
        // Unbound first, so that m_Target and SDL do not keep a destroyed texture.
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

    // Targets keep no copy of their pixels, so off screen TakesRect leaves drawing them to SDL.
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
        TextureEntry& entry = m_Textures[handle];
        entry.Texture = texture;
        entry.Size = {width, height};
        entry.IsTarget = true;
        // A new target starts transparent.
        LandClear();
        m_SdlPending = true;
        // The target bound before is restored, so creating one does not redirect later drawing.
        SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
        SDL_SetRenderTarget(m_Renderer, texture);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_Renderer);
        SDL_SetRenderTarget(m_Renderer, previous);
        return handle;
    }

    // The postponed clear belongs to the screen, so it lands before the target changes. An unknown
    // handle, or a texture that is not a render target, selects the screen.
    void SdlRenderer::SetTarget(TextureHandle target)
    {
        LandClear();
        m_SdlPending = true;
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

    // Gives the size of the screen even while a render target is bound; TargetSize gives the size
    // of what is being drawn into.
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

    // Direct writes need the off-screen surface as the current target and pixels that can be
    // reached without locking.
    bool SdlRenderer::CanWriteDirectly() const
    {
        return m_DirectWrites && m_Surface != nullptr && m_Target == NoTexture && !SDL_MUSTLOCK(m_Surface);
    }

    // SDL queues its drawing. Without this flush, commands queued earlier would run after a direct
    // write and paint over it. The flag skips the call when nothing is queued.
    void SdlRenderer::FlushSdl()
    {
        if (m_SdlPending)
            SDL_RenderFlush(m_Renderer);
        m_SdlPending = false;
    }

    void SdlRenderer::SetDirectWrites(bool enabled)
    {
        // A clear postponed under the old setting is carried out before the setting changes.
        LandClear();
        m_DirectWrites = enabled;
    }

    // Carries out a postponed clear, leaving out the rectangles in m_Covered because they already
    // hold newer opaque pixels. It has to run before anything blends with the screen, reads it or
    // goes to SDL.
    void SdlRenderer::LandClear()
    {
        if (!m_PendingClear)
            return;
        const uint32_t value = *m_PendingClear;
        m_PendingClear.reset();
        FlushSdl();
        // SDL's pitch is in bytes and Raster counts pixels: a pitch of 2160 bytes is a row step of
        // 540.
        const Raster::Pixels screen{static_cast<uint32_t*>(m_Surface->pixels), m_Surface->w, m_Surface->h,
                                    m_Surface->pitch / 4};
        Raster::FillOutside(screen, m_Covered, value);
        m_Covered.clear();
    }

    void SdlRenderer::Clear(Rgba32 color)
    {
        if (CanWriteDirectly())
        {
            // Older SDL commands run now so that they cannot draw over the cleared screen later.
            // Only the colour is recorded here; an earlier postponed clear is simply replaced, as
            // nothing of it would remain visible.
            FlushSdl();
            m_PendingClear = Raster::ToArgb(color);
            m_Covered.clear();
            return;
        }
        LandClear();
        m_SdlPending = true;
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        SDL_SetRenderDrawColor(m_Renderer, color.r, color.g, color.b, color.a);
        SDL_RenderClear(m_Renderer);
    }

    // Positions, texture coordinates and the clip have their origin at the bottom left, while
    // SDL's is at the top left. NoTexture draws plain coloured triangles, but an unknown handle
    // draws nothing.
    void SdlRenderer::DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, BlendMode blend, const RectI* clip)
    {
        if (vertices.size() < 3)
            return;
        TextureEntry* entry = nullptr;
        if (texture != NoTexture)
        {
            auto found = m_Textures.find(texture);
            if (found == m_Textures.end())
                return;
            entry = &found->second;
        }
        SDL_Texture* native = entry != nullptr ? entry->Texture : nullptr;
        const int height = TargetSize().height;
        if (clip != nullptr)
        {
            if (clip->width <= 0 || clip->height <= 0)
                return;
            // On a target 960 high, a clip at y 100 with height 50 starts at 960 - 150 = 810 from
            // the top.
            const SDL_Rect rect{clip->x, height - (clip->y + clip->height), clip->width, clip->height};
            SDL_RenderSetClipRect(m_Renderer, &rect);
        }
        else
        {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
        }

        const SDL_BlendMode mode = ToSdl(blend);
        // SDL takes the blend mode from the texture when there is one, and from the renderer
        // otherwise.
        if (native != nullptr)
            SDL_SetTextureBlendMode(native, mode);
        else
            SDL_SetRenderDrawBlendMode(m_Renderer, mode);

        // SDL's software renderer draws two triangles that make an upright rectangle as a
        // blit whose source rectangle it truncates to whole texels; a nudge of 1/256 texel
        // keeps texture coordinates on texel edges from falling one short.
        float nudgeU = 0;
        float nudgeV = 0;
        if (entry != nullptr)
        {
            // In a texture 100 texels wide, a coordinate that comes out as 49.999 texels gains
            // about 0.004 and truncates to 50 instead of 49.
            nudgeU = 1.0f / (256.0f * static_cast<float>(entry->Size.width));
            nudgeV = 1.0f / (256.0f * static_cast<float>(entry->Size.height));
        }
        m_Vertices.resize(vertices.size());
        const float flip = static_cast<float>(height);
        for (size_t i = 0; i < vertices.size(); ++i)
        {
            NativeVertex& out = m_Vertices[i];
            out.x = vertices[i].position.x;
            // With a height of 960, y 10 becomes 950. The texture's v is flipped the same way
            // below, and the clamp keeps the nudge from pushing a coordinate past 1.
            out.y = flip - vertices[i].position.y;
            out.color = vertices[i].color;
            out.u = std::clamp(vertices[i].uv.x + nudgeU, 0.0f, 1.0f);
            out.v = std::clamp(1.0f - vertices[i].uv.y + nudgeV, 0.0f, 1.0f);
        }
        m_Indices.clear();
        if (indices.empty())
        {
            for (int i = 0; i + 2 < static_cast<int>(vertices.size()); ++i)
                m_Indices.push_back(i);
            m_Indices.resize(m_Indices.size() - m_Indices.size() % 3);
        }
        else
        {
            m_Indices.assign(indices.begin(), indices.end());
        }

        // Triangles are taken in order; a pair that makes an upright rectangle of one colour
        // is drawn as a rectangle when that can be done the way SDL would, and the triangles
        // between such pairs go to SDL as they came (SDL pairs them up the same way).
        const int count = static_cast<int>(m_Indices.size()) / 3;
        const int vertexCount = static_cast<int>(m_Vertices.size());
        // Bad indices are SDL's to refuse.
        const bool valid = std::all_of(m_Indices.begin(), m_Indices.end(),
                                       [&](int index) { return index >= 0 && index < vertexCount; });
        // The first triangle not yet drawn is pending; the one being examined is at. If triangles
        // 1 and 2 of five form a rectangle, triangle 0 goes to SDL, the rectangle is drawn, and
        // both values move to 3.
        int pending = 0;
        int at = 0;
        while (at < count)
        {
            if (valid && at + 1 < count)
            {
                // Recognises just one corner order: top left, top right, bottom right, then top
                // left, bottom right, bottom left. Indices 0, 1, 2, 0, 2, 3 fit it when vertex 0
                // is the top left. Any other order, a mirrored texture or differing corner colours
                // go to SDL as triangles.
                const int* k = &m_Indices[static_cast<size_t>(at) * 3];
                const NativeVertex& topLeft = m_Vertices[static_cast<size_t>(k[0])];
                const NativeVertex& topRight = m_Vertices[static_cast<size_t>(k[1])];
                const NativeVertex& bottomRight = m_Vertices[static_cast<size_t>(k[2])];
                const NativeVertex& bottomLeft = m_Vertices[static_cast<size_t>(k[5])];
                const bool upright =
                    SameVertex(topLeft, m_Vertices[static_cast<size_t>(k[3])]) &&
                    SameVertex(bottomRight, m_Vertices[static_cast<size_t>(k[4])]) && topLeft.y == topRight.y &&
                    topRight.x == bottomRight.x && bottomRight.y == bottomLeft.y && bottomLeft.x == topLeft.x &&
                    topLeft.x < topRight.x && topLeft.y < bottomLeft.y && topLeft.color == topRight.color &&
                    topLeft.color == bottomRight.color && topLeft.color == bottomLeft.color &&
                    (entry == nullptr ||
                     (topLeft.u == bottomLeft.u && topRight.u == bottomRight.u && topLeft.v == topRight.v &&
                      bottomLeft.v == bottomRight.v && topLeft.u < topRight.u && topLeft.v < bottomLeft.v));
                NativeRect rect{&topLeft, &bottomRight};
                // TakesRect also fills in the source rectangle that DrawRect uses, so it has to be
                // called first.
                if (upright && TakesRect(entry, rect, blend))
                {
                    // Earlier triangles go out before the rectangle, keeping the order in which
                    // overlapping shapes were given.
                    SubmitGeometry(native, &m_Indices[static_cast<size_t>(pending) * 3], (at - pending) * 3);
                    DrawRect(entry, rect, clip);
                    at += 2;
                    pending = at;
                    continue;
                }
            }
            ++at;
        }
        SubmitGeometry(native, &m_Indices[static_cast<size_t>(pending) * 3], (count - pending) * 3);
        // Counts once for the whole call, however many rectangles and triangle runs it was split
        // into.
        ++m_DrawCalls;
    }

    // The indices point into the full m_Vertices array, so a run can start anywhere in m_Indices
    // without renumbering.
    void SdlRenderer::SubmitGeometry(SDL_Texture* texture, const int* indices, int count)
    {
        if (count <= 0)
            return;
        LandClear();
        // The vertex colours are passed to SDL as SDL_Color without conversion, so the two types
        // need the same size.
        static_assert(sizeof(Rgba32) == sizeof(SDL_Color));
        // One stride for all three arrays: the software path steps through them alike.
        const int stride = static_cast<int>(sizeof(NativeVertex));
        const int result = SDL_RenderGeometryRaw(m_Renderer, texture, &m_Vertices[0].x, stride,
                                                 reinterpret_cast<const SDL_Color*>(&m_Vertices[0].color), stride,
                                                 texture != nullptr ? &m_Vertices[0].u : nullptr, stride,
                                                 static_cast<int>(m_Vertices.size()), indices, count, sizeof(int));
        if (result != 0)
            LogSdlError("Drawing triangles failed");
        m_SdlPending = true;
    }

    namespace
    {
        // The pixels SDL covers with an upright rectangle: the corner and the size truncated.
        Raster::Box CoveredBox(const auto& topLeft, const auto& bottomRight)
        {
            // From x 10.6 to 20.4 the box starts at 10 and is 9 wide, as 9.8 is truncated. A
            // rectangle thinner than one pixel still covers one.
            return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                    std::max(static_cast<int>(bottomRight.x - topLeft.x), 1),
                    std::max(static_cast<int>(bottomRight.y - topLeft.y), 1)};
        }
    } // namespace

    // Decides whether DrawRect can draw the rectangle and works out its source texels. With a
    // window each blend mode is accepted, because SDL still does the drawing there.
    bool SdlRenderer::TakesRect(const TextureEntry* texture, NativeRect& rect, BlendMode blend) const
    {
        if (texture != nullptr)
        {
            const float width = static_cast<float>(texture->Size.width);
            const float height = static_cast<float>(texture->Size.height);
            // In a texture 64 wide, u from 0.25 to 0.5 gives texels 16 to 32, so SourceX is 16 and
            // SourceWidth is 16.
            rect.SourceX = static_cast<int>(rect.TopLeft->u * width);
            rect.SourceY = static_cast<int>(rect.TopLeft->v * height);
            rect.SourceWidth = static_cast<int>(rect.BottomRight->u * width) - rect.SourceX;
            rect.SourceHeight = static_cast<int>(rect.BottomRight->v * height) - rect.SourceY;
            // A source that truncates to nothing cannot be copied as a rectangle, so it stays as
            // triangles.
            if (rect.SourceWidth <= 0 || rect.SourceHeight <= 0)
                return false;
        }
        if (m_Window != nullptr)
            return true;
        // Only alpha blending: SDL's other modes have rules of their own.
        if (!CanWriteDirectly() || blend != BlendMode::Alpha)
            return false;
        if (texture == nullptr)
            return true;
        // Copies only at their own size: SDL scales the others by its own sampling.
        const Raster::Box box = CoveredBox(*rect.TopLeft, *rect.BottomRight);
        // An empty pixel list means there is nothing to copy from, as with render targets.
        return !texture->Pixels.empty() && rect.SourceWidth == box.w && rect.SourceHeight == box.h;
    }

    // Expects a rectangle that TakesRect has accepted. With a window it becomes an SDL fill or
    // copy; otherwise the pixels are written into the surface. The top left corner's colour stands
    // for all four, which DrawTriangles has checked to be equal.
    void SdlRenderer::DrawRect(TextureEntry* texture, const NativeRect& rect, const RectI* clip)
    {
        const NativeVertex& a = *rect.TopLeft;
        const NativeVertex& b = *rect.BottomRight;
        if (m_Window != nullptr)
        {
            const SDL_FRect target{a.x, a.y, b.x - a.x, b.y - a.y};
            if (texture == nullptr)
            {
                SDL_SetRenderDrawColor(m_Renderer, a.color.r, a.color.g, a.color.b, a.color.a);
                SDL_RenderFillRectF(m_Renderer, &target);
                return;
            }
            // Mod remembers the tint last set on the texture, so SDL is told only when it changes.
            if (texture->Mod != a.color)
            {
                SDL_SetTextureColorMod(texture->Texture, a.color.r, a.color.g, a.color.b);
                SDL_SetTextureAlphaMod(texture->Texture, a.color.a);
                texture->Mod = a.color;
            }
            const SDL_Rect source{rect.SourceX, rect.SourceY, rect.SourceWidth, rect.SourceHeight};
            SDL_RenderCopyF(m_Renderer, texture->Texture, &source, &target);
            return;
        }

        FlushSdl();
        ++m_DirectWriteCount;
        const Raster::Pixels screen{static_cast<uint32_t*>(m_Surface->pixels), m_Surface->w, m_Surface->h,
                                    m_Surface->pitch / 4};
        const Raster::Box box = CoveredBox(a, b);
        // The box keeps the unclipped position, which is needed below to find the matching texels;
        // area is the part that gets written.
        Raster::Box area = Raster::Intersect(box, {0, 0, screen.Width, screen.Height});
        if (clip != nullptr)
            area =
                Raster::Intersect(area, {clip->x, m_Surface->h - (clip->y + clip->height), clip->width, clip->height});
        // An invisible rectangle leaves a postponed clear waiting.
        if (area.Empty())
            return;
        // What an opaque rectangle covers needs no clear under it.
        const bool opaque = a.color.a == 255 && (texture == nullptr || texture->Opaque);
        // On a 540 by 960 surface, an opaque rectangle over all of it cancels the clear, and an
        // opaque one of 100 by 50 is only noted in m_Covered. A translucent one lands the clear
        // first, because it blends with the pixels beneath. So does an opaque one once the list is
        // full.
        const bool coversScreen = area.x == 0 && area.y == 0 && area.w == screen.Width && area.h == screen.Height;
        if (m_PendingClear && opaque && coversScreen)
        {
            m_PendingClear.reset();
            m_Covered.clear();
        }
        else if (m_PendingClear && opaque && m_Covered.size() < MaxCoveredBoxes)
            m_Covered.push_back(area);
        else
            LandClear();
        if (texture == nullptr)
        {
            Raster::BlendFill(screen, area, a.color);
            return;
        }
        // Clipping at the left or top skips the same number of texels: a box at x -10 clipped to
        // 0, with SourceX 16, reads from texel 26.
        const int sourceX = rect.SourceX + (area.x - box.x);
        const int sourceY = rect.SourceY + (area.y - box.y);
        // Only an opaque texture with a plain white tint can be copied unchanged; otherwise each
        // pixel is tinted and blended.
        if (texture->Opaque && a.color == Rgba32{255, 255, 255, 255})
            Raster::Copy(screen, area, texture->Pixels.data(), texture->Size.width, sourceX, sourceY);
        else
            Raster::BlendCopy(screen, area, texture->Pixels.data(), texture->Size.width, sourceX, sourceY, a.color);
    }

    // Takes a rectangle with a bottom left origin and returns the part inside the current target.
    // With x -5 and width 20, columns 0 to 15 remain, so the image is 15 wide. Nothing inside
    // gives an empty image.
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
        // Without this, pixels still waiting for the clear would be read with their old contents.
        LandClear();
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        // On a target 960 high, the bottom 100 rows start at 860 from the top. SDL fills the image
        // with the topmost row first.
        const SDL_Rect area{x0, size.height - y1, x1 - x0, y1 - y0};
        // A failed read is only logged, and the image is still returned at its full size.
        if (SDL_RenderReadPixels(m_Renderer, &area, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0)
            LogSdlError("Reading pixels failed");
        return image;
    }

    // Ends the frame: a clear that is still waiting lands first, or the surface would keep old
    // pixels. Without a window there is nothing to show, so flushing SDL's queue completes the
    // surface.
    void SdlRenderer::Present()
    {
        LandClear();
        if (m_Window != nullptr)
            SDL_RenderPresent(m_Renderer);
        else
            SDL_RenderFlush(m_Renderer);
        m_SdlPending = false;
        // Both counters start again here, so they cover the time since the last Present.
        m_DrawCalls = 0;
        m_DirectWriteCount = 0;
    }
} // namespace Engine::Render
