#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/SceneRenderer.h"

#include <memory>
#include <utility>

namespace Engine::World2D
{
    class Tilemap;
    class TilemapChunks;

    // Draws the painted cells of the tilemap on its object that lie in a camera's view: the
    // tile's sprite stretched over the cell, tinted by the cell's colour (a square of that
    // colour for a tile without a sprite). Grids are taken as axis-aligned.
    //
    // An upright tilemap is drawn on whole pixels, from blocks of cells each drawn once into a
    // texture and drawn again only when a cell in it changes or the view's scale does. A tile
    // asset or a sprite's pixels changed in place show once a cell of their block changes.
    // A material draws as it does on a sprite (its blend and colour changes); while it changes
    // colours, cells are drawn one by one.
    class TilemapRenderer : public Behaviour<TilemapRenderer>, public Render::IWorldRenderer
    {
    public:
        TilemapRenderer();
        // A copy draws its own blocks.
        TilemapRenderer(const TilemapRenderer& other);
        TilemapRenderer& operator=(const TilemapRenderer&) = delete;
        ~TilemapRenderer() override;

        int SortingLayer() const { return m_SortingLayer; }
        void SetSortingLayer(int layer) { m_SortingLayer = layer; }
        int SortingOrder() const { return m_SortingOrder; }
        void SetSortingOrder(int order) { m_SortingOrder = order; }

        // Off, every cell in view is drawn every frame (the same pixels, more slowly).
        bool ChunkCaching() const { return m_ChunkCaching; }
        void SetChunkCaching(bool cached) { m_ChunkCaching = cached; }
        // Blocks drawn into their textures so far.
        int ChunkBuildCount() const;

        const std::shared_ptr<Render::Material>& GetSharedMaterial() const { return m_SharedMaterial; }
        void SetSharedMaterial(std::shared_ptr<Render::Material> material) { m_SharedMaterial = std::move(material); }

        const SceneObject* RendererObject() const override { return Owner(); }
        void Collect(const Render::Camera& camera, std::vector<Render::CameraDrawable>& out) override;

    protected:
        void OnEnable() override;
        void OnDisable() override;

    private:
        void Draw(Render::Painter& painter, const Render::CameraView& view, Render::RectF visible);

        int m_SortingLayer = 0;
        int m_SortingOrder = 0;
        bool m_ChunkCaching = true;
        std::shared_ptr<Render::Material> m_SharedMaterial;
        std::unique_ptr<TilemapChunks> m_Chunks;
    };
} // namespace Engine::World2D
