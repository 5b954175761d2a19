/*
 * Applies the scaling arithmetic to the scene. Refresh gathers screen size, safe area and settings
 * into one input, has Scaling::Compute work out the result, and then sets the camera, the canvas
 * root and the static m_CanvasScale that other components read. The result is also kept in fields,
 * from which RenderBorder later builds the black bars, so it must run after a successful Refresh.
 * Awake publishes the instance, and Start does the first Refresh.
 */
#include "framework/CanvasScaler/CanvasScalerCustom.h"

#include "CanvasScaling.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Core::CanvasScaler
{
    // Shared by all scalers: the last one to refresh decides the value.
    std::optional<Engine::Vector3> CanvasScalerCustom::m_CanvasScale;
    Engine::ObjectRef<CanvasScalerCustom> CanvasScalerCustom::Instance;

    void CanvasScalerCustom::ResetStatics()
    {
        m_CanvasScale.reset();
        Instance = nullptr;
    }

    float CanvasScalerCustom::GetOffset(float defaultOffset, float shiftMin, float shiftMax)
    {
        return Scaling::GetOffset(defaultOffset, shiftMin, shiftMax);
    }

    CanvasScalerSettings& CanvasScalerCustom::CurrentSettings()
    {
        if (Settings)
            return *Settings;
        // A scaler without its settings asset works with the defaults rather than failing.
        if (!*m_Defaults)
            *m_Defaults = std::make_shared<CanvasScalerSettings>();
        // The reference may point into the shared settings asset. Refresh writes ShiftYBottom
        // through it, so other holders of that asset see the change.
        return **m_Defaults;
    }

    void CanvasScalerCustom::Awake()
    {
        const CanvasScalerSettings& settings = CurrentSettings();
        m_LastRefrenceWidth = settings.RefrenceWidth;
        m_LastRefrenceHeight = settings.RefrenceHeight;
        m_LastShiftYTop = settings.ShiftYTop;
        m_LastShiftYBottom = settings.ShiftYBottom;
        m_LastMaximumAspectRatio = settings.MaximumAspectRatio;
        m_LastMinimumAspectRatio = settings.MinimumAspectRatio();
        // A later scaler replaces an earlier one here. Components reading Instance between Awake
        // and Start find the default scale of 1.
        Instance = this;
    }

    void CanvasScalerCustom::Start()
    {
        Refresh();
    }

    void CanvasScalerCustom::OnDestroy()
    {
        RemoveBars();
    }

    void CanvasScalerCustom::Refresh()
    {
        CanvasScalerSettings& settings = CurrentSettings();
        Scaling::Input input;
        input.screenWidth = static_cast<float>(Engine::Screen::Width());
        input.screenHeight = static_cast<float>(Engine::Screen::Height());
        // Left empty when the safe area is off, and Compute takes that as the sign to use the full
        // screen and the strip from the settings.
        if (UseScreenSafeArea())
            input.safeArea = Engine::Screen::SafeArea();
        input.shiftYTop = settings.ShiftYTop;
        input.shiftYBottom = settings.ShiftYBottom;
        input.refrenceWidth = settings.RefrenceWidth;
        input.refrenceHeight = settings.RefrenceHeight;
        input.maximumAspectRatio = settings.MaximumAspectRatio;
        input.minimumAspectRatio = settings.MinimumAspectRatio();
        // Compute hands this value back unchanged when there is no safe area, so m_ShiftX survives
        // such a refresh.
        input.previousShiftX = m_ShiftX;

        // Written back so that readers of the settings, such as ScaleImageFullscreen, use the same
        // bottom strip as Compute. This happens before the camera and canvas checks, and so does
        // the update of the screen size.
        if (input.safeArea)
            settings.ShiftYBottom = input.safeArea->y;
        m_ScreenWidth = input.safeArea ? input.safeArea->width : input.screenWidth;
        m_ScreenHeight = input.safeArea ? input.safeArea->height : input.screenHeight;

        Engine::Render::Camera* camera = m_Camera.Get();
        if (camera == nullptr)
        {
            LoggingConfiguration::GetLogger<CanvasScalerCustom>().Warning("Camera object not setup");
            // Leaves scale, offsets and bars as the previous refresh set them.
            return;
        }
        Engine::Transform* canvas = m_Canvas.Get();
        if (canvas == nullptr)
        {
            LoggingConfiguration::GetLogger<CanvasScalerCustom>().Warning("Canvas object not setup");
            return;
        }

        const Scaling::Result result = Scaling::Compute(input);
        camera->SetOrthographicSize(result.orthographicSize);
        m_CanvasScaleX = result.canvasScaleX;
        m_CanvasScaleY = result.canvasScaleY;
        // Depth takes the vertical scale, since there is no separate factor for z.
        const Engine::Vector3 scale{m_CanvasScaleX, m_CanvasScaleY, m_CanvasScaleY};
        canvas->SetLocalScale(scale);
        m_CanvasScale = scale;
        m_DefaultOffsetX = result.defaultOffsetX;
        m_DefaultOffsetY = result.defaultOffsetY;
        m_ShiftY = result.shiftY;
        // Without the safe area the canvas stays centred horizontally, even if m_ShiftX still
        // holds a value from an earlier refresh.
        if (UseScreenSafeArea())
        {
            m_ShiftX = result.shiftX;
            canvas->SetLocalPosition({m_ShiftX, m_ShiftY, settings.DefaultZ});
        }
        else
        {
            canvas->SetLocalPosition({0, m_ShiftY, settings.DefaultZ});
        }

        // Must come last, because the bars are computed from the fields set above. Switching
        // BlackBorder off takes effect at the next Refresh, which removes existing bars.
        if (settings.BlackBorder)
            RenderBorder();
        else
            RemoveBars();
    }

    void CanvasScalerCustom::RenderBorder()
    {
        const CanvasScalerSettings& settings = CurrentSettings();
        // Rebuilt from the fields instead of being computed anew, so the bars match the canvas as
        // it was last placed, even if the screen has changed since.
        Scaling::Result last;
        last.screenWidth = m_ScreenWidth;
        last.screenHeight = m_ScreenHeight;
        last.canvasScaleX = m_CanvasScaleX;
        last.canvasScaleY = m_CanvasScaleY;
        last.defaultOffsetX = m_DefaultOffsetX;
        last.defaultOffsetY = m_DefaultOffsetY;
        last.shiftX = m_ShiftX;
        last.shiftY = m_ShiftY;
        const auto bars = Scaling::Bars(last, settings.RefrenceWidth, settings.RefrenceHeight, settings.DefaultZ,
                                        iOSUseScreenSafeArea);
        // The order must match the one Bars returns: top, bottom, left, right.
        Engine::ObjectRef<Engine::SceneObject>* slots[4] = {&m_Top, &m_Bottom, &m_Left, &m_Right};
        for (size_t i = 0; i < bars.size(); ++i)
        {
            auto& slot = *slots[i];
            // A margin that has vanished loses its bar; emptying the slot lets a later refresh
            // create a fresh one.
            if (bars[i].thickness == 0)
            {
                if (Engine::SceneObject* bar = slot.Get())
                    Engine::Destroy(bar);
                slot = nullptr;
                continue;
            }
            // An object marked for destruction can still be reachable through the slot. Reusing it
            // would place a bar that is about to disappear.
            if (slot.Get() == nullptr || slot.Get()->IsDestroyPending())
                slot = CreateSprite(bars[i].name);
            Engine::Transform* transform = slot.Get()->GetTransform();
            transform->SetLocalScale(bars[i].scale);
            transform->SetLocalPosition(bars[i].localPosition);
        }
    }

    // Creates a bar under this scaler's object. The sprite is made on first use and shared by the
    // bars; as it measures one unit, a bar's local scale is also its size.
    Engine::SceneObject* CanvasScalerCustom::CreateSprite(const std::string& name)
    {
        if (!*m_Sprite)
        {
            // One opaque black pixel, pivot in the middle, one pixel a unit.
            auto texture =
                std::make_shared<Engine::Render::Texture2D>(1, 1, Engine::Render::Rgba32{0, 0, 0, 255}, "~Border");
            *m_Sprite = Engine::Render::Sprite::Create(texture, Engine::Render::RectF{0, 0, 1, 1}, {0.5f, 0.5f}, 1.0f);
        }
        Engine::SceneObject* bar = Engine::SceneObject::Create(name, Owner());
        auto* renderer = bar->AddComponent<Engine::Render::SpriteRenderer>();
        renderer->SetSprite(*m_Sprite);
        renderer->SetColor(Engine::Color::Black());
        renderer->SetSortingOrder(100);
        // A starting position only: RenderBorder sets the final one right after the call.
        bar->GetTransform()->SetLocalPosition({0, 0, -CurrentSettings().DefaultZ});
        return bar;
    }

    // Can be called repeatedly, since the slots are emptied and a slot without an object is
    // skipped.
    void CanvasScalerCustom::RemoveBars()
    {
        for (auto* slot : {&m_Top, &m_Bottom, &m_Left, &m_Right})
        {
            if (Engine::SceneObject* bar = slot->Get())
                Engine::Destroy(bar);
            *slot = nullptr;
        }
    }
} // namespace Korvel::Framework::Core::CanvasScaler
