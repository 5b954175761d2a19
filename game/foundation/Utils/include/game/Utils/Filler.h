#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::Runtime::Utils
{
    // A bar driven by one number, redrawn every frame.
    class Filler : public Engine::Component
    {
    public:
        // 0 empty, 1 full; set by the owning screen.
        float fillAmount = 0.0f;

        virtual void UpdateFill() = 0;

    protected:
        Filler() = default;
        Filler(const Filler&) = default;
        void Update() override { UpdateFill(); }
    };

    // Stretches the image's right anchor to the fill; with its left anchor at the parent's left
    // edge the bar covers that fraction of the parent's width. The fill is not clamped.
    class AnchorFiller : public Engine::Behaviour<AnchorFiller, Filler>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> m_FillerImage;

        void UpdateFill() override;

    private:
        // Taken from the image the first time there is one.
        Engine::ObjectRef<Engine::UI::LayoutRect> m_FillerTransform;
    };

    // A radial image filled between two cut-outs, so that a ring with a gap can be drawn.
    class RadialFiller : public Engine::Behaviour<RadialFiller, Filler>
    {
    public:
        // x: the image's fill at an empty bar; y: at a full one.
        Engine::Vector2 FillCutout{0.0f, 1.0f};
        Engine::ObjectRef<Engine::UI::Image> m_FillerImage;

        void UpdateFill() override;
    };
} // namespace Scripts::Runtime::Utils
