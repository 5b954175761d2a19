/*
 * Records the screen's clears and draws instead of running them, and at Present replays them only
 * if they differ from the last frame. Drawing into textures goes straight to the inner renderer.
 * When something needs the real pixels early, or changes a texture that recorded draws use, the
 * recording is resolved at once and the rest of the frame is passed through (m_Immediate).
 * m_Partial marks a screen that shows more than the recording, which makes it useless for
 * comparing with the next frame.
 */
#include "engine/render/RetainedFrameRenderer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Engine::Render
{
    namespace
    {
        template <typename T>
        bool SameRange(const std::vector<T>& a, uint32_t aFirst, const std::vector<T>& b, uint32_t bFirst,
                       uint32_t count)
        {
            // Bytes are compared, so 0.0 and -0.0 count as different; that costs a redraw but
            // never skips a needed one. The zero check avoids handing memcmp a null pointer from
            // an empty vector.
            return count == 0 || std::memcmp(a.data() + aFirst, b.data() + bFirst, count * sizeof(T)) == 0;
        }
    } // namespace

    void RetainedFrameRenderer::Frame::Reset()
    {
        // clear() keeps the vectors' capacity, so later frames record without allocating afresh.
        Commands.clear();
        Vertices.clear();
        Indices.clear();
        Valid = false;
    }

    RetainedFrameRenderer::RetainedFrameRenderer(std::unique_ptr<IRenderer> inner) : m_Inner(std::move(inner)) {}

    TextureHandle RetainedFrameRenderer::CreateTexture(int width, int height, PixelFormat format, const void* pixels)
    {
        const TextureHandle texture = m_Inner->CreateTexture(width, height, format, pixels);
        // If the inner renderer reuses a handle value, a draw naming it could look just like last
        // frame's; marking it as changed forces a redraw.
        m_Changed.insert(texture);
        return texture;
    }

    void RetainedFrameRenderer::UpdateTexture(TextureHandle texture, const void* pixels)
    {
        // Recorded draws must see the old contents, so this has to come before the inner update.
        BeforeChanging(texture);
        m_Inner->UpdateTexture(texture, pixels);
        m_Changed.insert(texture);
    }

    void RetainedFrameRenderer::DestroyTexture(TextureHandle texture)
    {
        BeforeChanging(texture);
        m_Inner->DestroyTexture(texture);
        m_Changed.insert(texture);
    }

    TextureHandle RetainedFrameRenderer::CreateRenderTarget(int width, int height)
    {
        const TextureHandle texture = m_Inner->CreateRenderTarget(width, height);
        m_Changed.insert(texture);
        return texture;
    }

    void RetainedFrameRenderer::SetTarget(TextureHandle target)
    {
        m_Target = target;
        m_Inner->SetTarget(target);
    }

    void RetainedFrameRenderer::Clear(Rgba32 color)
    {
        if (m_Target != NoTexture)
        {
            // The target may itself be used by draws recorded for the screen, so clearing or
            // drawing into it counts as changing a texture.
            BeforeChanging(m_Target);
            m_Inner->Clear(color);
            m_Changed.insert(m_Target);
            return;
        }
        if (m_Immediate)
        {
            m_Inner->Clear(color);
            m_Partial = true;
            return;
        }
        Command command;
        command.IsClear = true;
        command.Color = color;
        m_Now.Commands.push_back(command);
    }

    void RetainedFrameRenderer::DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                                              std::span<const int> indices, BlendMode blend, const RectI* clip)
    {
        ++m_DrawCalls;
        if (m_Target != NoTexture)
        {
            BeforeChanging(m_Target);
            m_Inner->DrawTriangles(texture, vertices, indices, blend, clip);
            m_Changed.insert(m_Target);
            return;
        }
        if (m_Immediate)
        {
            m_Inner->DrawTriangles(texture, vertices, indices, blend, clip);
            m_Partial = true;
            return;
        }
        Command command;
        command.Texture = texture;
        command.Blend = blend;
        command.HasClip = clip != nullptr;
        if (clip != nullptr)
            command.Clip = *clip;
        // Offsets are stored rather than pointers, because the shared arrays may move as they
        // grow. Indices stay relative to their own draw: after a first draw of 4 vertices, the
        // next has FirstVertex 4 and its index 0 means element 4.
        command.FirstVertex = static_cast<uint32_t>(m_Now.Vertices.size());
        command.VertexCount = static_cast<uint32_t>(vertices.size());
        command.FirstIndex = static_cast<uint32_t>(m_Now.Indices.size());
        command.IndexCount = static_cast<uint32_t>(indices.size());
        m_Now.Vertices.insert(m_Now.Vertices.end(), vertices.begin(), vertices.end());
        m_Now.Indices.insert(m_Now.Indices.end(), indices.begin(), indices.end());
        m_Now.Commands.push_back(command);
        if (texture != NoTexture)
            m_Used.insert(texture);
    }

    PixelImage RetainedFrameRenderer::ReadPixels(const RectI& rect)
    {
        // With nothing recorded yet the screen still shows the frame presented last.
        if (m_Target == NoTexture && !m_Immediate && !m_Now.Commands.empty())
        {
            // Recorded commands have to reach the inner renderer before it can be read. m_Partial
            // stays unset, because until something more is drawn the screen matches the recording.
            Resolve();
            m_Immediate = true;
        }
        return m_Inner->ReadPixels(rect);
    }

    void RetainedFrameRenderer::Present()
    {
        if (!m_Immediate)
            Resolve();
        // An invalid last frame makes the next one replay in full. A frame resolved early by
        // ReadPixels still counts as skipped if nothing was drawn afterwards.
        if (m_Partial)
            m_Last.Valid = false;
        else if (m_Skipped)
            ++m_SkippedFrames;
        m_Skipped = false;
        m_Immediate = false;
        m_Partial = false;
        // Cleared only after Resolve has compared the frame, since the comparison needs this
        // frame's texture changes.
        m_Changed.clear();
        m_Used.clear();
        m_DrawCalls = 0;
        m_Inner->Present();
    }

    void RetainedFrameRenderer::BeforeChanging(TextureHandle texture)
    {
        // Once in immediate mode nothing is waiting to be drawn, and a texture no recorded draw
        // uses can change without affecting the recording.
        if (m_Immediate || !m_Used.contains(texture))
            return;
        Resolve();
        m_Immediate = true;
        // What the screen shows at the end is more than the recorded frame.
        m_Partial = true;
    }

    bool RetainedFrameRenderer::SameAsLast() const
    {
        // A frame that does not start by clearing the screen draws over the last one's pixels,
        // so drawing it again would not give the same picture.
        if (!m_Last.Valid || m_Now.Commands.empty() || !m_Now.Commands.front().IsClear ||
            m_Last.Size != m_Inner->OutputSize() || m_Last.Commands.size() != m_Now.Commands.size())
            return false;
        for (size_t i = 0; i < m_Now.Commands.size(); ++i)
        {
            const Command& now = m_Now.Commands[i];
            const Command& last = m_Last.Commands[i];
            if (now.IsClear != last.IsClear)
                return false;
            if (now.IsClear)
            {
                if (!(now.Color == last.Color))
                    return false;
                continue;
            }
            // Equal commands are not enough: a texture whose contents changed this frame gives a
            // different picture under the same handle. Vertices and indices are compared last, as
            // the costliest step.
            if (now.Texture != last.Texture || now.Blend != last.Blend || now.HasClip != last.HasClip ||
                (now.HasClip && !(now.Clip == last.Clip)) || now.VertexCount != last.VertexCount ||
                now.IndexCount != last.IndexCount || m_Changed.contains(now.Texture) ||
                !SameRange(m_Now.Vertices, now.FirstVertex, m_Last.Vertices, last.FirstVertex, now.VertexCount) ||
                !SameRange(m_Now.Indices, now.FirstIndex, m_Last.Indices, last.FirstIndex, now.IndexCount))
                return false;
        }
        return true;
    }

    void RetainedFrameRenderer::Resolve()
    {
        m_Skipped = SameAsLast();
        if (!m_Skipped)
            Replay(m_Now);
        // The recording becomes the reference for the next frame even when it was skipped, and
        // m_Now takes over the old buffers. Reset must follow the swap, or it would wipe the frame
        // just recorded.
        std::swap(m_Last, m_Now);
        m_Last.Valid = true;
        m_Last.Size = m_Inner->OutputSize();
        m_Now.Reset();
    }

    void RetainedFrameRenderer::Replay(const Frame& frame)
    {
        // Resolve can be called while a texture is the target, so the replay switches to the
        // screen and then restores that target for the operation that triggered it.
        const TextureHandle target = m_Inner->Target();
        if (target != NoTexture)
            m_Inner->SetTarget(NoTexture);
        for (const Command& command : frame.Commands)
        {
            if (command.IsClear)
            {
                m_Inner->Clear(command.Color);
                continue;
            }
            m_Inner->DrawTriangles(
                command.Texture,
                std::span<const Vertex>(frame.Vertices.data() + command.FirstVertex, command.VertexCount),
                std::span<const int>(frame.Indices.data() + command.FirstIndex, command.IndexCount), command.Blend,
                command.HasClip ? &command.Clip : nullptr);
        }
        if (target != NoTexture)
            m_Inner->SetTarget(target);
    }
} // namespace Engine::Render
