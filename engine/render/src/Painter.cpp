/*
 * Turns shapes, textures, sprites and text into triangles and collects them in one batch for the
 * renderer. Drawing calls transform their corners, skip what MayShow rules out, then let Begin
 * flush if the texture or blend differs, and append vertices and indices. Textures are uploaded on
 * first use, and text is rasterised and baked per colour; both are kept in caches that EndFrame
 * trims. The batch is drawn with the clip, target and texture contents in force at the flush, so
 * whatever changes one of these must flush first. EndFrame has to close each frame.
 */
#include "engine/render/Painter.h"

#include "engine/core/MathCs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Engine::Render
{
    namespace
    {
        // Text runs not drawn for this many frames give their texture back.
        constexpr uint64_t RunLifetimeFrames = 120;
        // Begin tests this before a shape is added, so a batch may exceed it by the size of one
        // shape.
        constexpr size_t MaxBatchVertices = 60000;
        // The two ways to cut a quad (corners bottom-left, top-left, top-right, bottom-right).
        constexpr int AlongFirstDiagonal[6] = {0, 1, 2, 0, 2, 3};
        // Shares corners 1 and 3, where the order above shares corners 0 and 2.
        constexpr int AlongSecondDiagonal[6] = {1, 2, 3, 1, 3, 0};

        // The weights add up to 1000, so luminance runs from 0 to 255000 and the limit equals 128
        // on a channel scale. A fill of (200, 100, 50) gives 59800 + 58700 + 5700 = 124200 and
        // gets the light label.
        Rgba32 LabelColorOn(Rgba32 fill)
        {
            const int luminance = fill.r * 299 + fill.g * 587 + fill.b * 114;
            return luminance > 128000 ? Rgba32{20, 20, 20, 255} : Rgba32{245, 245, 245, 255};
        }
    } // namespace

    // Colour is not part of the key, as one run holds the textures of all its colours. Size * 4
    // leaves room for four style values before sizes overlap, and an overlap costs only a
    // collision, not a wrong match.
    size_t Painter::RunKeyHash::operator()(const RunKey& key) const
    {
        size_t h = std::hash<std::string>{}(key.Text);
        h ^= std::hash<int>{}(key.Size * 4 + static_cast<int>(key.Style)) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }

    // A null font is replaced by the default one, so m_Font can be used without a check. The
    // renderer is held by reference and must outlive the painter, whose destructor still calls it.
    Painter::Painter(IRenderer& renderer, std::shared_ptr<Font> font)
        : m_Renderer(renderer), m_Font(font ? std::move(font) : Font::Default())
    {
    }

    // Releases the textures but does not send what is still batched; call Flush or EndFrame before
    // if those shapes matter.
    Painter::~Painter()
    {
        for (auto& [key, entry] : m_Runs)
            DestroyRun(entry);
        for (auto& [key, entry] : m_Uploads)
            m_Renderer.DestroyTexture(entry.Handle);
    }

    // Sends the batch as one draw call. It goes to whatever target the renderer has at this
    // moment, so a caller that switches targets must flush before the switch.
    void Painter::Flush()
    {
        if (!m_Vertices.empty())
        {
            const RectI* clip = m_Clip ? &*m_Clip : nullptr;
            m_Renderer.DrawTriangles(m_BatchTexture, m_Vertices, m_Indices, m_BatchBlend, clip);
        }
        m_Vertices.clear();
        m_Indices.clear();
    }

    void Painter::EndFrame()
    {
        // Comes first because the batch may still refer to textures destroyed below.
        Flush();
        ++m_Frame;
        for (auto it = m_Runs.begin(); it != m_Runs.end();)
        {
            RunEntry& entry = it->second;
            // A run last drawn in frame 10 is kept while the counter is at most 130 and freed at
            // 131. Erasing it drops the glyphs too, so the text is rasterised again if it returns.
            if (m_Frame - entry.LastUsed > RunLifetimeFrames)
            {
                DestroyRun(entry);
                it = m_Runs.erase(it);
                continue;
            }
            // The run itself is still in use, but single colours of it may have gone stale and are
            // released on their own.
            std::erase_if(entry.Colors,
                          [&](const RunColor& color)
                          {
                              if (m_Frame - color.LastUsed <= RunLifetimeFrames)
                                  return false;
                              m_Renderer.DestroyTexture(color.Texture);
                              return true;
                          });
            ++it;
        }
        for (auto it = m_Uploads.begin(); it != m_Uploads.end();)
        {
            // The cache holds textures weakly. Once the last owner lets go, the renderer's copy
            // goes at the end of the frame.
            if (it->second.Source.expired())
            {
                m_Renderer.DestroyTexture(it->second.Handle);
                it = m_Uploads.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }

    // The batched shapes belong under the old clip, so they are sent before it changes. Setting an
    // equal clip keeps the batch together.
    void Painter::SetClip(std::optional<RectI> clip)
    {
        if (clip == m_Clip)
            return;
        Flush();
        m_Clip = clip;
    }

    // Makes the batch fit the coming shape. Call it before taking the base index, because a flush
    // empties m_Vertices and would leave an earlier base pointing past the end. An override, when
    // set, replaces the blend the caller asked for.
    void Painter::Begin(TextureHandle texture, BlendMode blend)
    {
        blend = m_BlendOverride.value_or(blend);
        if (!m_Vertices.empty() &&
            (texture != m_BatchTexture || blend != m_BatchBlend || m_Vertices.size() > MaxBatchVertices))
            Flush();
        m_BatchTexture = texture;
        m_BatchBlend = blend;
    }

    // Compares the bounding box of the points with the target and the clip. It may say yes to a
    // shape that turns out invisible, such as a slanted line passing a corner. Needs at least one
    // point.
    bool Painter::MayShow(std::span<const PointF> points) const
    {
        float x0 = points[0].x;
        float x1 = points[0].x;
        float y0 = points[0].y;
        float y1 = points[0].y;
        for (const PointF& p : points)
        {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        // A NaN in the first point survives min and max and fails this test. Such a shape is
        // passed on to the renderer rather than judged here.
        if (!(x0 <= x1 && y0 <= y1))
            return true;
        float left = -std::numeric_limits<float>::infinity();
        float bottom = left;
        float right = std::numeric_limits<float>::infinity();
        float top = right;
        const SizeI target =
            m_Renderer.Target() == NoTexture ? m_Renderer.OutputSize() : m_Renderer.TextureSize(m_Renderer.Target());
        // When the size is unknown the bounds stay infinite, so only the clip can rule a shape
        // out.
        if (target.width > 0 && target.height > 0)
        {
            left = 0;
            bottom = 0;
            right = static_cast<float>(target.width);
            top = static_cast<float>(target.height);
        }
        if (m_Clip)
        {
            left = std::max(left, static_cast<float>(m_Clip->x));
            bottom = std::max(bottom, static_cast<float>(m_Clip->y));
            right = std::min(right, static_cast<float>(m_Clip->x + m_Clip->width));
            top = std::min(top, static_cast<float>(m_Clip->y + m_Clip->height));
        }
        // The renderer rounds edges to pixels its own way; two pixels of margin cover any of them.
        constexpr float Margin = 2;
        // On the left edge at 0, a shape ending at x = -1.5 is kept and one ending at -2 is
        // dropped.
        return x1 + Margin > left && x0 - Margin < right && y1 + Margin > bottom && y0 - Margin < top;
    }

    // Indices count from the caller's first vertex and are moved by the number of vertices already
    // batched: with 4 in the batch, index 2 becomes 6. Without indices, three vertices in a row
    // make a triangle, so 7 vertices give two triangles and the last vertex goes unused.
    void Painter::Triangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            BlendMode blend)
    {
        if (vertices.size() < 3)
            return;
        // A scratch buffer kept between calls to spare allocations. FillPolygon uses it as well,
        // so its contents last only within one method.
        m_Points.clear();
        for (const Vertex& vertex : vertices)
            m_Points.push_back(vertex.position);
        if (!MayShow(m_Points))
            return;
        Begin(texture, blend);
        const int base = static_cast<int>(m_Vertices.size());
        m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
        if (indices.empty())
        {
            for (size_t i = 0; i + 2 < vertices.size(); i += 3)
                for (size_t k = 0; k < 3; ++k)
                    m_Indices.push_back(base + static_cast<int>(i + k));
        }
        else
        {
            // An index outside the caller's vertices would reach into another shape of the batch,
            // so it is not added.
            for (int index : indices)
                if (index >= 0 && static_cast<size_t>(index) < vertices.size())
                    m_Indices.push_back(base + index);
        }
        // A malformed index list must not leave a partial triangle behind.
        m_Indices.resize(m_Indices.size() - m_Indices.size() % 3);
    }

    // Corners come in the order bottom-left, top-left, top-right, bottom-right of the picture, and
    // each is paired with the matching corner of uv. A different order would mirror or turn the
    // image.
    void Painter::Quad(TextureHandle texture, const PointF (&corners)[4], const RectF& uv, Rgba32 color,
                       BlendMode blend)
    {
        // Zero alpha hides a quad only in alpha blending; with other modes it may still affect the
        // target, so it is kept.
        if (color.a == 0 && blend == BlendMode::Alpha)
            return;
        if (!MayShow(corners))
            return;
        Begin(texture, blend);
        const int base = static_cast<int>(m_Vertices.size());
        m_Vertices.push_back({corners[0], {uv.x, uv.y}, color});
        m_Vertices.push_back({corners[1], {uv.x, uv.YMax()}, color});
        m_Vertices.push_back({corners[2], {uv.XMax(), uv.YMax()}, color});
        m_Vertices.push_back({corners[3], {uv.XMax(), uv.y}, color});
        // SDL's software renderer redraws two triangles that make an upright rectangle as
        // one blit. The blit is exact (and fast) when the triangles share the diagonal from
        // the top-left to the bottom-right corner, and wrong for the other diagonal and for
        // a quarter-turned picture, whose texture axes a blit cannot swap. So split along
        // that diagonal, and keep turned quads on the triangle path by putting a zero-area
        // triangle between their halves.
        const float dx = corners[2].x - corners[0].x;
        const float dy = corners[2].y - corners[0].y;
        // Corners 0 and 2 of an upright quad, say (0, 0) and (10, 10), give a positive product, so
        // the cut runs between corners 1 and 3. Mirrored in one axis the product is negative, and
        // then corners 0 and 2 are the ones on the wanted diagonal.
        const int* order = dx * dy > 0 ? AlongSecondDiagonal : AlongFirstDiagonal;
        const float ux = corners[1].x - corners[0].x;
        const float uy = corners[1].y - corners[0].y;
        // The picture's left edge runs from corner 0 to corner 1. If it is more horizontal than
        // vertical on the screen, the picture lies on its side.
        const bool turned = std::fabs(ux) > std::fabs(uy);
        for (int i = 0; i < 3; ++i)
            m_Indices.push_back(base + order[i]);
        if (turned)
        {
            // A turned quad takes 5 vertices and 9 indices instead of 4 and 6. The extra vertex is
            // transparent and used three times, so its triangle covers nothing.
            m_Vertices.push_back({{-1e6f, -1e6f}, {0, 0}, {0, 0, 0, 0}});
            for (int i = 0; i < 3; ++i)
                m_Indices.push_back(base + 4);
        }
        for (int i = 3; i < 6; ++i)
            m_Indices.push_back(base + order[i]);
    }

    // All four corners go through the transform, so the result may be rotated or skewed. The uv
    // values have no effect without a texture.
    void Painter::FillRect(const RectF& rect, Rgba32 color, const Affine2D& transform)
    {
        if (rect.width <= 0 || rect.height <= 0)
            return;
        const PointF corners[4] = {transform.Apply({rect.x, rect.y}), transform.Apply({rect.x, rect.YMax()}),
                                   transform.Apply({rect.XMax(), rect.YMax()}), transform.Apply({rect.XMax(), rect.y})};
        Quad(NoTexture, corners, {0, 0, 1, 1}, color, BlendMode::Alpha);
    }

    // Cuts the polygon into a fan around its first point: five points give (0, 1, 2), (0, 2, 3)
    // and (0, 3, 4). This fits convex outlines; a concave one may be filled outside its edge.
    void Painter::FillPolygon(std::span<const PointF> points, Rgba32 color, const Affine2D& transform)
    {
        if (points.size() < 3 || color.a == 0)
            return;
        m_Points.clear();
        for (const PointF& p : points)
            m_Points.push_back(transform.Apply(p));
        if (!MayShow(m_Points))
            return;
        Begin(NoTexture, BlendMode::Alpha);
        const int base = static_cast<int>(m_Vertices.size());
        for (const PointF& p : m_Points)
            m_Vertices.push_back({p, {0, 0}, color});
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        {
            m_Indices.push_back(base);
            m_Indices.push_back(base + i);
            m_Indices.push_back(base + i + 1);
        }
    }

    // The points sit at the top and bottom, with upright sides half the height. A box of 40 by 40
    // at the origin gives (20, 40), (40, 30), (40, 10), (20, 0), (0, 10) and (0, 30).
    void Painter::FillHexagon(const RectF& b, Rgba32 color, const Affine2D& transform)
    {
        const float cx = b.x + b.width / 2;
        const float q = b.height / 4;
        const PointF points[6] = {{cx, b.YMax()}, {b.XMax(), b.YMax() - q}, {b.XMax(), b.y + q},
                                  {cx, b.y},      {b.x, b.y + q},           {b.x, b.YMax() - q}};
        FillPolygon(points, color, transform);
    }

    // The frame lies inside the rectangle and is at most half its smaller side wide. The upright
    // strips leave out the corners, so a translucent colour is not blended twice there: a 10 by 10
    // box with width 2 gets two strips of 10 by 2 and two of 2 by 6.
    void Painter::StrokeRect(const RectF& r, float width, Rgba32 color, const Affine2D& transform)
    {
        const float w = std::min({width, r.width / 2, r.height / 2});
        if (w <= 0)
            return;
        FillRect({r.x, r.y, r.width, w}, color, transform);
        FillRect({r.x, r.YMax() - w, r.width, w}, color, transform);
        FillRect({r.x, r.y + w, w, r.height - 2 * w}, color, transform);
        FillRect({r.XMax() - w, r.y + w, w, r.height - 2 * w}, color, transform);
    }

    // Draws each segment as a separate line, without joining them at the corners.
    void Painter::StrokePolygon(std::span<const PointF> points, float width, Rgba32 color, bool closed,
                                const Affine2D& transform)
    {
        if (points.size() < 2)
            return;
        for (size_t i = 0; i + 1 < points.size(); ++i)
            DrawLine(points[i], points[i + 1], width, color, transform);
        // With two points the closing line would cover the first one again.
        if (closed && points.size() > 2)
            DrawLine(points.back(), points.front(), width, color, transform);
    }

    void Painter::DrawLine(PointF from, PointF to, float width, Rgba32 color, const Affine2D& transform)
    {
        DrawLine(from, to, width, width, color, color, transform);
    }

    // Moves the ends through the transform first and widens the line afterwards, so it keeps
    // square ends even under a skew. The width grows by the square root of the determinant: a
    // scale of 2 by 8 gives 4, and a width of 3 becomes 12.
    void Painter::DrawLine(PointF from, PointF to, float fromWidth, float toWidth, Rgba32 fromColor, Rgba32 toColor,
                           const Affine2D& transform)
    {
        const PointF a = transform.Apply(from);
        const PointF b = transform.Apply(to);
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Written as a negation so that NaN is caught too. A zero length has no direction to take
        // a normal from, and the division below would fail.
        if (!(length > 0) || !std::isfinite(length))
            return;
        // Widths are local units; scale them like the transform scales lengths.
        const float scale = std::sqrt(std::fabs(transform.a * transform.d - transform.b * transform.c));
        // The unit normal, a quarter turn from the direction of the line. Each end is pushed out
        // by half its width on both sides.
        const float nx = -dy / length;
        const float ny = dx / length;
        const float ha = fromWidth * scale / 2;
        const float hb = toWidth * scale / 2;
        const PointF corners[4] = {{a.x + nx * ha, a.y + ny * ha},
                                   {b.x + nx * hb, b.y + ny * hb},
                                   {b.x - nx * hb, b.y - ny * hb},
                                   {a.x - nx * ha, a.y - ny * ha}};
        if (!MayShow(corners))
            return;
        Begin(NoTexture, BlendMode::Alpha);
        const int base = static_cast<int>(m_Vertices.size());
        // Corners 0 and 3 lie at the start and 1 and 2 at the end, so the colour runs along the
        // line and not across it.
        m_Vertices.push_back({corners[0], {0, 0}, fromColor});
        m_Vertices.push_back({corners[1], {0, 0}, toColor});
        m_Vertices.push_back({corners[2], {0, 0}, toColor});
        m_Vertices.push_back({corners[3], {0, 0}, fromColor});
        for (int i : {0, 1, 2, 0, 2, 3})
            m_Indices.push_back(base + i);
    }

    // Gives the renderer's handle for a texture, creating it on first use and refreshing it when
    // the version has moved. Null and empty textures yield NoTexture.
    TextureHandle Painter::Upload(const std::shared_ptr<Texture2D>& texture)
    {
        if (!texture || texture->Width() == 0 || texture->Height() == 0)
            return NoTexture;
        auto found = m_Uploads.find(texture.get());
        if (found != m_Uploads.end())
        {
            auto& entry = found->second;
            // The address may have been reused by a newer texture.
            if (entry.Source.lock() == texture)
            {
                if (entry.Version != texture->Version())
                {
                    // Quads already batched with this handle were meant to show the old pixels, so
                    // they are drawn before the update.
                    Flush();
                    m_Renderer.UpdateTexture(entry.Handle, texture->Pixels().Data());
                    entry.Version = texture->Version();
                }
                return entry.Handle;
            }
            // The batch may still use the old handle, so it is sent before the texture behind it
            // is destroyed.
            Flush();
            m_Renderer.DestroyTexture(entry.Handle);
            m_Uploads.erase(found);
        }
        const TextureHandle handle = m_Renderer.CreateTexture(texture->Width(), texture->Height(), PixelFormat::Rgba32,
                                                              texture->Pixels().Data());
        // A failed creation is not remembered, so the next draw tries again.
        if (handle != NoTexture)
            m_Uploads[texture.get()] = UploadEntry{texture, handle, texture->Version()};
        return handle;
    }

    void Painter::DrawTexture(const std::shared_ptr<Texture2D>& texture, const RectF& rect, const RectF& uv,
                              Rgba32 tint, const Affine2D& transform, BlendMode blend)
    {
        DrawTexture(Upload(texture), rect, uv, tint, transform, blend);
    }

    void Painter::DrawTexture(TextureHandle texture, const RectF& rect, const RectF& uv, Rgba32 tint,
                              const Affine2D& transform, BlendMode blend)
    {
        if (rect.width <= 0 || rect.height <= 0)
            return;
        const PointF corners[4] = {transform.Apply({rect.x, rect.y}), transform.Apply({rect.x, rect.YMax()}),
                                   transform.Apply({rect.XMax(), rect.YMax()}), transform.Apply({rect.XMax(), rect.y})};
        Quad(texture, corners, uv, tint, blend);
    }

    // Draws a three by three grid whose corners keep their size while edges and centre stretch.
    // The border is in units of the rectangle and uvBorder in texture coordinates, so each needs
    // its own set of grid lines. Cells without area are dropped by DrawTexture.
    void Painter::DrawSliced(TextureHandle texture, const RectF& rect, const SpriteBorder& border, const RectF& uv,
                             const SpriteBorder& uvBorder, Rgba32 tint, bool fillCenter, const Affine2D& transform,
                             BlendMode blend)
    {
        if (rect.width <= 0 || rect.height <= 0)
            return;
        float left = border.left;
        float right = border.right;
        float bottom = border.bottom;
        float top = border.top;
        // Borders wider than the rectangle shrink in proportion, so the halves meet.
        if (left + right > rect.width && left + right > 0)
        {
            // Borders of 20 and 40 in a width of 30 give k = 0.5 and become 10 and 20, which
            // leaves a middle column of width 0. The texture borders are not scaled, so the whole
            // corner is squeezed in.
            const float k = rect.width / (left + right);
            left *= k;
            right *= k;
        }
        if (bottom + top > rect.height && bottom + top > 0)
        {
            const float k = rect.height / (bottom + top);
            bottom *= k;
            top *= k;
        }
        const float xs[4] = {rect.x, rect.x + left, rect.XMax() - right, rect.XMax()};
        const float ys[4] = {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()};
        const float us[4] = {uv.x, uv.x + uvBorder.left, uv.XMax() - uvBorder.right, uv.XMax()};
        const float vs[4] = {uv.y, uv.y + uvBorder.bottom, uv.YMax() - uvBorder.top, uv.YMax()};
        for (int row = 0; row < 3; ++row)
        {
            for (int col = 0; col < 3; ++col)
            {
                // Row 1, column 1 is the centre; leaving it out draws only the frame.
                if (!fillCenter && row == 1 && col == 1)
                    continue;
                const RectF part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
                const RectF partUv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
                DrawTexture(texture, part, partUv, tint, transform, blend);
            }
        }
    }

    void Painter::DrawPlaceholder(const RectF& rect, PlaceholderShape shape, Rgba32 fill, Rgba32 outline,
                                  std::string_view label, const Affine2D& transform)
    {
        if (rect.width <= 0 || rect.height <= 0)
            return;
        // The edge is sized in screen pixels: a world sprite one unit wide would otherwise be
        // all edge.
        const float scale = std::sqrt(std::fabs(transform.a * transform.d - transform.b * transform.c));
        // The scale is a divisor below, so a transform that flattens everything, or one with NaN,
        // ends here.
        if (!(scale > 0) || !std::isfinite(scale))
            return;
        // Works out the edge in pixels, then divides back to local units. A unit square at 100
        // pixels per unit gives 4, limited to 3 pixels, thus 0.03 units.
        const float edge = std::clamp(std::min(rect.width, rect.height) * scale * 0.04f, 1.0f, 3.0f) / scale;
        if (shape == PlaceholderShape::Hexagon)
        {
            // The full hexagon in the outline colour is laid down first and the smaller fill on
            // top, so the outline is what remains visible around it.
            FillHexagon(rect, outline, transform);
            const RectF inner{rect.x + edge, rect.y + edge, rect.width - 2 * edge, rect.height - 2 * edge};
            if (inner.width > 0 && inner.height > 0)
                FillHexagon(inner, fill, transform);
        }
        else
        {
            FillRect(rect, fill, transform);
            if (outline.a != 0)
                StrokeRect(rect, edge, outline, transform);
        }
        if (label.empty() || fill.a == 0)
            return;
        // The label is sized in screen pixels, whatever the units of the rectangle.
        const float screenWidth = rect.width * scale;
        // The largest size up to a third of the height that fits the width.
        int size = std::clamp(MathCs::TruncToInt(rect.height * scale * 0.33f), 0, 28);
        // A height of 60 pixels starts at 19 and steps down until the text takes at most nine
        // tenths of the width. Below size 6 the label is left out.
        while (size >= 6 && m_Font->MeasureWidth(label, size) > screenWidth * 0.9f)
            --size;
        if (size < 6)
            return;
        Rgba32 color = LabelColorOn(fill);
        // The label fades together with its fill.
        color.a = fill.a;
        const TextRun run = Run(label, size, FontStyle::Normal, color);
        if (run.Texture == NoTexture)
            return;
        // The run is measured in pixels, and the transform will multiply by the scale again;
        // dividing here makes the two cancel out.
        const float w = static_cast<float>(run.Width) / scale;
        const float h = static_cast<float>(run.Height) / scale;
        // White, because Run has already baked the label colour into the texture.
        DrawTexture(run.Texture, {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h}, {0, 0, 1, 1},
                    {255, 255, 255, 255}, transform);
    }

    // The tint multiplies both colours of a placeholder, just as it tints a texture. The blend
    // argument reaches only textured sprites, though an override in Begin applies to placeholders
    // too. An empty label falls back to the sprite's name.
    void Painter::DrawSprite(const Sprite& sprite, const RectF& rect, Rgba32 tint, const Affine2D& transform,
                             BlendMode blend)
    {
        if (sprite.IsPlaceholder())
        {
            const auto& look = sprite.Look();
            DrawPlaceholder(rect, look.Shape, Multiply(look.Fill, tint), Multiply(look.Outline, tint),
                            look.Label.empty() ? std::string_view(sprite.Name()) : std::string_view(look.Label),
                            transform);
            return;
        }
        DrawTexture(sprite.Texture(), rect, sprite.UvRect(), tint, transform, blend);
    }

    // Borders are stored in texture pixels; borderScale turns them into units of the rectangle.
    // Without borders, or for a placeholder, there is nothing to slice and the sprite is drawn
    // whole.
    void Painter::DrawSpriteSliced(const Sprite& sprite, const RectF& rect, Rgba32 tint, float borderScale,
                                   bool fillCenter, const Affine2D& transform, BlendMode blend)
    {
        const SpriteBorder& px = sprite.Border();
        if (sprite.IsPlaceholder() || px.IsZero())
        {
            DrawSprite(sprite, rect, tint, transform, blend);
            return;
        }
        // Texture coordinates need the border as a share of the whole texture, not of the sprite:
        // 10 pixels of a texture 200 wide are 0.05.
        const float tw = static_cast<float>(sprite.Texture()->Width());
        const float th = static_cast<float>(sprite.Texture()->Height());
        const SpriteBorder local{px.left * borderScale, px.bottom * borderScale, px.right * borderScale,
                                 px.top * borderScale};
        const SpriteBorder uvBorder{px.left / tw, px.bottom / th, px.right / tw, px.top / th};
        DrawSliced(Upload(sprite.Texture()), rect, local, sprite.UvRect(), uvBorder, tint, fillCenter, transform,
                   blend);
    }

    int Painter::RunTextureCount() const
    {
        int count = 0;
        for (const auto& [key, entry] : m_Runs)
            count += static_cast<int>(entry.Colors.size());
        return count;
    }

    // Frees the colour textures only. The entry and its glyphs remain for the caller to erase.
    void Painter::DestroyRun(RunEntry& entry)
    {
        for (const RunColor& color : entry.Colors)
            m_Renderer.DestroyTexture(color.Texture);
        entry.Colors.clear();
    }

    // Writes the coloured glyphs into a new texture, or into the given one when it is not
    // NoTexture. The given texture must have the size of the glyphs; Run ensures this by passing
    // only textures of the same run. A channel of 128 under a tint of 128 becomes 16384 / 255, cut
    // to 64.
    TextureHandle Painter::Bake(const PixelImage& glyphs, Rgba32 color, TextureHandle into)
    {
        // The tint a renderer would apply to white glyphs, done once: each channel times the
        // colour's, divided by 255 and truncated.
        m_Baking = glyphs;
        uint8_t* pixel = m_Baking.Data();
        const size_t count = static_cast<size_t>(m_Baking.Width()) * static_cast<size_t>(m_Baking.Height());
        const uint8_t tint[4] = {color.r, color.g, color.b, color.a};
        for (size_t i = 0; i < count; ++i, pixel += 4)
            for (int c = 0; c < 4; ++c)
                pixel[c] = static_cast<uint8_t>(pixel[c] * tint[c] / 255);
        ++m_Baked;
        if (into == NoTexture)
            return m_Renderer.CreateTexture(m_Baking.Width(), m_Baking.Height(), PixelFormat::Rgba32, m_Baking.Data());
        // Quads waiting in the batch should still show the old colour. Only the batch's own
        // texture can be affected, since a batch holds one texture.
        if (into == m_BatchTexture)
            Flush();
        m_Renderer.UpdateTexture(into, m_Baking.Data());
        return into;
    }

    // Finds or makes the texture for a text in one colour. Glyphs are rasterised once per text,
    // size and style, and each colour is baked from them. Empty text, empty glyphs and a failed
    // texture return a run without a texture, which callers skip.
    Painter::TextRun Painter::Run(std::string_view text, int size, FontStyle style, Rgba32 color)
    {
        if (text.empty())
            return {};
        RunKey key{std::string(text), size, style};
        auto found = m_Runs.find(key);
        if (found == m_Runs.end())
        {
            RunEntry entry;
            entry.Glyphs = m_Font->Rasterize(text, size, style);
            ++m_Rasterized;
            found = m_Runs.emplace(std::move(key), std::move(entry)).first;
        }
        RunEntry& entry = found->second;
        entry.LastUsed = m_Frame;
        // The entry stays in the cache even without pixels, so such a text is not rasterised again
        // each frame.
        if (entry.Glyphs.Empty())
            return {};
        const TextRun run{NoTexture, entry.Glyphs.Width(), entry.Glyphs.Height()};

        RunColor* spare = nullptr;
        for (RunColor& variant : entry.Colors)
        {
            if (variant.Color == color)
            {
                variant.LastUsed = m_Frame;
                return {variant.Texture, run.Width, run.Height};
            }
            // Picks the colour unused for longest, but never one drawn in this frame. A text drawn
            // in black and then white each frame so keeps two textures, while a fading text
            // refills the same one.
            if (variant.LastUsed != m_Frame && (spare == nullptr || variant.LastUsed < spare->LastUsed))
                spare = &variant;
        }
        // A fading or recoloured run refills the texture of a colour it no longer draws.
        if (spare != nullptr)
        {
            spare->Color = color;
            spare->LastUsed = m_Frame;
            Bake(entry.Glyphs, color, spare->Texture);
            return {spare->Texture, run.Width, run.Height};
        }
        const TextureHandle texture = Bake(entry.Glyphs, color, NoTexture);
        if (texture == NoTexture)
            return {};
        // Reached when each existing colour was drawn in this frame, or when there was none yet.
        entry.Colors.push_back({color, texture, m_Frame});
        return {texture, run.Width, run.Height};
    }

    // The run is baked at screen size and then drawn back at local size. Size 14 at scale 1.5 is
    // rasterised at 21, so k is 2/3: a run 90 pixels wide becomes 60 units, which the transform
    // turns into 90 pixels again.
    void Painter::DrawText(std::string_view text, int size, FontStyle style, Rgba32 color, PointF topLeft,
                           const Affine2D& transform)
    {
        if (color.a == 0)
            return;
        // Rasterised at the size it covers on the screen, so scaled canvases stay sharp.
        const float scale = std::sqrt(std::fabs(transform.a * transform.d - transform.b * transform.c));
        if (!(scale > 0) || !std::isfinite(scale))
            return;
        const int pixelSize = std::max(1, MathCs::RoundToInt(static_cast<float>(size) * scale));
        const TextRun run = Run(text, pixelSize, style, color);
        if (run.Texture == NoTexture)
            return;
        const float k = static_cast<float>(size) / static_cast<float>(pixelSize);
        const float w = static_cast<float>(run.Width) * k;
        const float h = static_cast<float>(run.Height) * k;
        // The y axis points up, so the rectangle starts one text height below the given top-left
        // point.
        DrawTexture(run.Texture, {topLeft.x, topLeft.y - h, w, h}, {0, 0, 1, 1}, {255, 255, 255, 255}, transform);
    }
} // namespace Engine::Render
