#pragma once

#include "engine/core/Component.h"
#include "engine/render/SceneRenderer.h"

namespace Engine::World2D
{
    class Tilemap;

    // Draws the painted cells of the tilemap on its object that lie in a camera's view: the
    // tile's sprite stretched over the cell, tinted by the cell's colour (a square of that
    // colour for a tile without a sprite). Grids are taken as axis-aligned.
    class TilemapRenderer : public Behaviour<TilemapRenderer>, public Render::IWorldRenderer
    {
    public:
        int SortingLayer() const { return m_SortingLayer; }
        void SetSortingLayer(int layer) { m_SortingLayer = layer; }
        int SortingOrder() const { return m_SortingOrder; }
        void SetSortingOrder(int order) { m_SortingOrder = order; }

        const SceneObject* RendererObject() const override { return Owner(); }
        void Collect(const Render::Camera& camera, std::vector<Render::CameraDrawable>& out) override;

    protected:
        void OnEnable() override;
        void OnDisable() override;

    private:
        void Draw(Render::Painter& painter, const Render::CameraView& view, Render::RectF visible) const;

        int m_SortingLayer = 0;
        int m_SortingOrder = 0;
    };
} // namespace Engine::World2D
