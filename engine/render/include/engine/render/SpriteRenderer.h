#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine::Render
{
    enum class SpriteDrawMode
    {
        Simple,
        // 9-sliced over Size().
        Sliced,
    };

    // A sprite in the world: its rectangle in world units is its pixel size divided by its
    // pixels per unit, around its pivot. Sorted by sorting layer, then order, then depth.
    //
    // A hexagon placeholder without a material, wholly on the screen, is drawn once into a
    // texture and copied from it while its look, tint and place on the screen (to a fraction of
    // a pixel) stay the same: polygons are what the software renderer draws slowest.
    class SpriteRenderer : public Behaviour<SpriteRenderer>, public IWorldRenderer
    {
    public:
        const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
        void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
        Color GetColor() const { return m_Color; }
        void SetColor(Color color) { m_Color = color; }
        bool FlipX() const { return m_FlipX; }
        void SetFlipX(bool flip) { m_FlipX = flip; }
        bool FlipY() const { return m_FlipY; }
        void SetFlipY(bool flip) { m_FlipY = flip; }
        int SortingLayer() const { return m_SortingLayer; }
        void SetSortingLayer(int layer) { m_SortingLayer = layer; }
        int SortingOrder() const { return m_SortingOrder; }
        void SetSortingOrder(int order) { m_SortingOrder = order; }
        SpriteDrawMode DrawMode() const { return m_DrawMode; }
        void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
        // The size in world units when sliced.
        Vector2 Size() const { return m_Size; }
        void SetSize(Vector2 size) { m_Size = size; }
        BlendMode Blend() const { return m_Blend; }
        void SetBlend(BlendMode blend) { m_Blend = blend; }

        // The material the renderer draws with, possibly shared with others; null draws the
        // sprite plainly with Blend().
        const std::shared_ptr<Material>& GetSharedMaterial() const { return m_SharedMaterial; }
        void SetSharedMaterial(std::shared_ptr<Material> material);
        // The renderer's own instance: the first call copies the shared material and draws
        // with the copy from then on. Null while there is no material at all.
        std::shared_ptr<Material> GetMaterial();
        // Draws with this material as the renderer's own.
        void SetMaterial(std::shared_ptr<Material> material);

        // The sprite's rectangle in the object's local space (world units).
        RectF LocalBounds() const;

        const SceneObject* RendererObject() const override { return Owner(); }
        void Collect(const Camera& camera, std::vector<CameraDrawable>& out) override;

    protected:
        void OnEnable() override;
        void OnDisable() override;

    private:
        // What a cached placeholder drawing was made for.
        struct CachedLook
        {
            // Held, so that a new sprite at the same address is not taken for it.
            std::shared_ptr<const Sprite> DrawnSprite;
            Rgba32 Tint;
            BlendMode DrawnBlend = BlendMode::Alpha;
            // The sprite's map to its texture's pixels, and the texture's place on the screen.
            Affine2D ToTexture;
            int X = 0;
            int Y = 0;
            std::shared_ptr<Texture2D> Texture;

            bool SameAs(const CachedLook& other) const;
        };

        void Draw(Painter& painter, const CameraView& view);
        // False when the drawing is not one to cache.
        bool DrawCachedPlaceholder(Painter& painter, const std::shared_ptr<Sprite>& sprite, const RectF& bounds,
                                   Rgba32 tint, const Affine2D& toScreen);

        std::shared_ptr<Sprite> m_Sprite;
        Color m_Color = Color::White();
        bool m_FlipX = false;
        bool m_FlipY = false;
        int m_SortingLayer = 0;
        int m_SortingOrder = 0;
        SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
        Vector2 m_Size{1, 1};
        BlendMode m_Blend = BlendMode::Alpha;
        std::shared_ptr<Material> m_SharedMaterial;
        // The instance GetMaterial made or SetMaterial gave (the shared one while it is in use).
        std::shared_ptr<Material> m_OwnMaterial;
        CachedLook m_Cached;
    };
} // namespace Engine::Render
