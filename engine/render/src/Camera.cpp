/*
 * Puts cameras on the scene renderer's list while they are enabled, maps between world and screen
 * points, and draws a single camera into a render texture on request. The mapping starts in
 * View(), which builds one scale-and-offset transform from the screen size, the orthographic size
 * and the owner's position; both point conversions use it. RenderOnce borrows the pipeline's
 * renderer and painter, whose target and clip are shared state, so it puts both back before it
 * returns.
 */
#include "engine/render/Camera.h"

#include "TransformAccess.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine::Render
{
    namespace
    {
        // Each pixel of the result averages the source pixels it covers, their colours
        // weighted by their alpha so that transparent ones add no colour.
        PixelImage Downscale(const PixelImage& source, int width, int height)
        {
            PixelImage result(width, height);
            for (int y = 0; y < height; ++y)
            {
                // Integer division splits the source rows without gaps or overlap: 5 rows into 2
                // give rows 0-1 and 2-4. The max keeps at least one row per result pixel when the
                // source is the smaller one.
                const int y0 = y * source.Height() / height;
                const int y1 = std::max(y0 + 1, (y + 1) * source.Height() / height);
                for (int x = 0; x < width; ++x)
                {
                    const int x0 = x * source.Width() / width;
                    const int x1 = std::max(x0 + 1, (x + 1) * source.Width() / width);
                    // An opaque white pixel adds 65025 to each colour sum, so 32 bits would
                    // overflow after about 66,000 source pixels.
                    uint64_t r = 0;
                    uint64_t g = 0;
                    uint64_t b = 0;
                    uint64_t a = 0;
                    uint64_t count = 0;
                    for (int sy = y0; sy < y1; ++sy)
                        for (int sx = x0; sx < x1; ++sx)
                        {
                            const Rgba32 pixel = source.Pixel(sx, sy);
                            r += uint64_t{pixel.r} * pixel.a;
                            g += uint64_t{pixel.g} * pixel.a;
                            b += uint64_t{pixel.b} * pixel.a;
                            a += pixel.a;
                            ++count;
                        }
                    // Wholly transparent area: there is no colour to weight, and the division
                    // below would be by zero.
                    if (a == 0)
                        continue;
                    // Adding half the divisor rounds to nearest. One opaque red pixel and one
                    // transparent pixel give red 65025 / 255 = 255 and alpha (255 + 1) / 2 = 128:
                    // still full red, at half coverage.
                    const auto colour = [a](uint64_t sum) { return static_cast<uint8_t>((sum + a / 2) / a); };
                    result.SetPixel(x, y,
                                    {colour(r), colour(g), colour(b), static_cast<uint8_t>((a + count / 2) / count)});
                }
            }
            return result;
        }
    } // namespace

    void Camera::OnEnable()
    {
        SceneRenderer::Current().AddCamera(this);
    }

    void Camera::OnDisable()
    {
        // The list holds plain pointers, so a disabled camera has to leave it. Find may give null,
        // and then there is no list to leave.
        if (auto* scene = SceneRenderer::Find())
            scene->RemoveCamera(this);
    }

    // The first camera marked as main wins; without one, the first in the list stands in. Null
    // when there are no cameras.
    Camera* Camera::Main()
    {
        auto* scene = SceneRenderer::Find();
        if (scene == nullptr)
            return nullptr;
        const auto cameras = scene->Cameras();
        for (Camera* camera : cameras)
            if (camera->IsMain())
                return camera;
        return cameras.empty() ? nullptr : cameras.front();
    }

    std::vector<Camera*> Camera::AllCameras()
    {
        auto* scene = SceneRenderer::Find();
        return scene != nullptr ? scene->Cameras() : std::vector<Camera*>{};
    }

    int Camera::PixelWidth() const
    {
        return Screen::Width();
    }
    int Camera::PixelHeight() const
    {
        return Screen::Height();
    }

    bool Camera::SeesLayer(int layer) const
    {
        // The range test must come before the shift, which is undefined for a negative count or
        // for 32 and more. A mask of 5 sees layers 0 and 2.
        return layer >= 0 && layer < 32 && (static_cast<uint32_t>(m_CullingMask) & (1u << layer)) != 0;
    }

    CameraView Camera::View() const
    {
        CameraView view;
        view.pixelSize = {PixelWidth(), PixelHeight()};
        // The orthographic size is half the visible height in world units: size 5 on a
        // 960-pixel-high screen gives 96 pixels per unit. A non-positive size gives scale 0, which
        // puts every point at the screen's centre.
        const float scale =
            m_OrthographicSize > 0 ? static_cast<float>(view.pixelSize.height) / (2 * m_OrthographicSize) : 0.0f;
        const Vector3 position = Owner() != nullptr ? TransformAccess::WorldPosition(*Owner()) : Vector3{};
        // The offsets put the camera's position at the screen's centre. With scale 96, width 540
        // and the camera at x = 2, the offset is 270 - 192 = 78, and world x = 2 lands on 270.
        view.worldToScreen = {scale,
                              0,
                              0,
                              scale,
                              static_cast<float>(view.pixelSize.width) / 2 - position.x * scale,
                              static_cast<float>(view.pixelSize.height) / 2 - position.y * scale};
        view.unitsPerPixel = scale > 0 ? 1 / scale : 0.0f;
        return view;
    }

    Vector3 Camera::WorldToScreenPoint(Vector3 world) const
    {
        const CameraView view = View();
        const PointF screen = view.worldToScreen.Apply({world.x, world.y});
        const Vector3 position = Owner() != nullptr ? TransformAccess::WorldPosition(*Owner()) : Vector3{};
        // The z returned is the offset from the camera in world units, not pixels;
        // ScreenToWorldPoint adds it back.
        return {screen.x, screen.y, world.z - position.z};
    }

    Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
    {
        const CameraView view = View();
        const Vector3 position = Owner() != nullptr ? TransformAccess::WorldPosition(*Owner()) : Vector3{};
        const float scale = view.worldToScreen.a;
        // A zero scale cannot be inverted, so the camera's own x and y are the answer.
        if (scale == 0)
            return {position.x, position.y, position.z + screen.z};
        return {(screen.x - view.worldToScreen.tx) / scale, (screen.y - view.worldToScreen.ty) / scale,
                position.z + screen.z};
    }
} // namespace Engine::Render

namespace Engine::Render
{
    bool Camera::RenderOnce(RenderTexture& target) const
    {
        RenderPipeline* pipeline = RenderPipeline::Current();
        // The null test precedes the use of the pipeline. The target must come from the same
        // renderer, because its handle is passed to that renderer below.
        if (IsDestroyed() || pipeline == nullptr || target.Renderer() != &pipeline->Renderer())
        {
            Log::Get("Engine.Render.Camera")
                .Warning("The camera cannot draw into the render texture '{}'{}", target.Name(),
                         IsDestroyed() ? ": it has been destroyed" : ": it is not a target of this renderer");
            return false;
        }
        IRenderer& renderer = pipeline->Renderer();
        Painter& painter = pipeline->GetPainter();
        SceneRenderer& scene = SceneRenderer::Current();

        // Whatever the painter still holds belongs to the current target, so it must go out before
        // the target changes.
        painter.Flush();
        const TextureHandle previousTarget = renderer.Target();
        const std::optional<RectI> previousClip = painter.Clip();
        // The caller's clip would otherwise cut the camera's picture.
        painter.SetClip(std::nullopt);

        // Canvases are laid out in screen pixels, so the camera draws at the screen's size
        // and the picture is then scaled to the target.
        const SizeI screen{PixelWidth(), PixelHeight()};
        const SizeI size{target.Width(), target.Height()};
        bool drawn = true;
        // Equal sizes need no scaling, and an empty screen has no picture to scale, so both draw
        // straight into the target. A 540 × 960 screen with a 270 × 480 target takes the next
        // branch, where each result pixel averages a 2 × 2 block.
        if (screen == size || screen.width <= 0 || screen.height <= 0)
        {
            renderer.SetTarget(target.Handle());
            scene.DrawCamera(*this, painter);
        }
        else if (const TextureHandle full = renderer.CreateRenderTarget(screen.width, screen.height); full != NoTexture)
        {
            renderer.SetTarget(full);
            scene.DrawCamera(*this, painter);
            const PixelImage seen = renderer.ReadPixels({0, 0, screen.width, screen.height});
            renderer.DestroyTexture(full);

            const PixelImage scaled = Downscale(seen, size.width, size.height);
            const TextureHandle picture =
                renderer.CreateTexture(size.width, size.height, PixelFormat::Rgba32, scaled.Data());
            renderer.SetTarget(target.Handle());
            painter.DrawTexture(picture, RectF{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)},
                                RectF{0, 0, 1, 1}, Rgba32{255, 255, 255, 255});
            // The queued copy must be drawn while its texture still exists and the render texture
            // is still the target.
            painter.Flush();
            renderer.DestroyTexture(picture);
        }
        else
        {
            Log::Get("Engine.Render.Camera")
                .Warning(
                    "The camera cannot draw into the render texture '{}': no target of the screen's size can be made",
                    target.Name());
            drawn = false;
        }

        // Reached from all three branches, so the caller's target and clip also return when no
        // intermediate target could be made.
        renderer.SetTarget(previousTarget);
        painter.SetClip(previousClip);
        return drawn;
    }
} // namespace Engine::Render
