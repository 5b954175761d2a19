#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/SceneRenderer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine::Render
{
    // Colour keys and alpha keys over 0..1 along a line, read apart, each without blending: a
    // time takes the first key at or after it (the last key past the end). Without keys of
    // a kind the colour is white, the alpha 1.
    struct LineGradient
    {
        struct ColorKey
        {
            Color color = Color::White();
            float time = 0;
        };
        struct AlphaKey
        {
            float alpha = 1;
            float time = 0;
        };

        std::vector<ColorKey> ColorKeys;
        std::vector<AlphaKey> AlphaKeys;

        // Keys are sorted by time.
        void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
        Color Evaluate(float time) const;
    };

    // A strip of segments through points, its width and colour running from the start
    // values to the end values along the strip (or, with a gradient, the gradient's colours).
    class LineRenderer : public Behaviour<LineRenderer>, public IWorldRenderer
    {
    public:
        const std::vector<Vector3>& Positions() const { return m_Positions; }
        int PositionCount() const { return static_cast<int>(m_Positions.size()); }
        void SetPositionCount(int count);
        void SetPosition(int index, Vector3 position);
        Vector3 GetPosition(int index) const;
        void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }

        float StartWidth() const { return m_StartWidth; }
        void SetStartWidth(float width) { m_StartWidth = width; }
        float EndWidth() const { return m_EndWidth; }
        void SetEndWidth(float width) { m_EndWidth = width; }
        float WidthMultiplier() const { return m_WidthMultiplier; }
        void SetWidthMultiplier(float multiplier) { m_WidthMultiplier = multiplier; }
        Color StartColor() const { return m_StartColor; }
        void SetStartColor(Color color) { m_StartColor = color; }
        Color EndColor() const { return m_EndColor; }
        void SetEndColor(Color color) { m_EndColor = color; }
        // Replaces the start and end colours while set.
        const std::optional<LineGradient>& ColorGradient() const { return m_Gradient; }
        void SetColorGradient(LineGradient gradient) { m_Gradient = std::move(gradient); }
        void ClearColorGradient() { m_Gradient.reset(); }
        // The material the line is drawn with (its "_MainTex" scale tiles the texture); null
        // when none.
        const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
        void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
        // World positions, or positions in the object's local space.
        bool UseWorldSpace() const { return m_UseWorldSpace; }
        void SetUseWorldSpace(bool world) { m_UseWorldSpace = world; }
        bool Loop() const { return m_Loop; }
        void SetLoop(bool loop) { m_Loop = loop; }
        int SortingLayer() const { return m_SortingLayer; }
        void SetSortingLayer(int layer) { m_SortingLayer = layer; }
        int SortingOrder() const { return m_SortingOrder; }
        void SetSortingOrder(int order) { m_SortingOrder = order; }

        const SceneObject* RendererObject() const override { return Owner(); }
        void Collect(const Camera& camera, std::vector<CameraDrawable>& out) override;

    protected:
        void OnEnable() override;
        void OnDisable() override;

    private:
        void Draw(Painter& painter, const CameraView& view) const;

        std::vector<Vector3> m_Positions;
        float m_StartWidth = 1;
        float m_EndWidth = 1;
        float m_WidthMultiplier = 1;
        Color m_StartColor = Color::White();
        Color m_EndColor = Color::White();
        std::optional<LineGradient> m_Gradient;
        std::shared_ptr<Material> m_Material;
        bool m_UseWorldSpace = true;
        bool m_Loop = false;
        int m_SortingLayer = 0;
        int m_SortingOrder = 0;
    };
} // namespace Engine::Render
