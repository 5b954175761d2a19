#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

#include <vector>

// Small components that rescale one element from the custom canvas scaler's result
// (CanvasScalerCustom::Instance). Without a scaler they change nothing.
namespace Korvel::Framework::Core::CanvasScaler
{
    // Fills the screen with the image on its object.
    class ScaleImageFullscreen : public Engine::Behaviour<ScaleImageFullscreen>
    {
    public:
        bool EnabledCanvasShift = false;
        bool AutoUpdate = true;

        void Refresh();

    protected:
        void Awake() override;
        void Update() override;

    private:
        Engine::ObjectRef<Engine::UI::Image> m_Image;
    };

    // Keeps the reference proportions, every frame.
    class ScaleConstantRatio : public Engine::Behaviour<ScaleConstantRatio>
    {
    public:
        bool Enabled = true;

    protected:
        void Update() override;
    };

    // Multiplies its local scale by the canvas scale, before its first frame.
    class ScaleCustomByCanvas : public Engine::Behaviour<ScaleCustomByCanvas>
    {
    public:
        bool Enabled = true;

    protected:
        void Start() override;
    };

    // Shrinks and lifts scroll items to make room for a bottom strip.
    class CanvasScalerAdvanced : public Engine::Behaviour<CanvasScalerAdvanced>
    {
    public:
        float m_ShiftYBottom = 0;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_ScrollItems;

        void Refresh();

    protected:
        void Awake() override;

    private:
        Engine::ObjectRef<Engine::UI::CanvasScaler> m_CanvasScaler;
        int m_Height = 0;
    };

    // As CanvasScalerAdvanced, with its own lift rule and the factor kept.
    class CanvasScalerShiftY : public Engine::Behaviour<CanvasScalerShiftY>
    {
    public:
        float m_ShiftYBottom = 0;
        float m_ScaleFactor = 0;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_ScrollItems;

        void Refresh();

    protected:
        void Awake() override;

    private:
        Engine::ObjectRef<Engine::UI::CanvasScaler> m_CanvasScaler;
        int m_Height = 0;
    };
} // namespace Korvel::Framework::Core::CanvasScaler
