/*
 * Loads one sprite at a time for a renderer. Load keeps its own copy of the reference in m_Shown,
 * and the completion callback uses that copy's liveness to tell whether its load is still the
 * wanted one.
 */
#include "game/Interaction/AddressableSpriteRenderer.h"

#include "engine/assets/AssetOp.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"

namespace Scripts::Runtime::Interaction
{
    AddressableSpriteRenderer::AddressableSpriteRenderer(Engine::Render::SpriteRenderer* renderer)
        : m_Renderer(renderer)
    {
    }

    void AddressableSpriteRenderer::Load(const Engine::AssetRef& reference)
    {
        // Ends the previous load first, so an invalid key leaves nothing held.
        Release();
        if (!reference.IsValidKey())
            return;
        m_Shown = std::make_unique<Engine::AssetRef>(reference);
        const Engine::AssetOp<Engine::SpriteAsset> load = m_Shown->LoadAssetAsync<Engine::SpriteAsset>();
        std::weak_ptr<const void> alive = m_Shown->Liveness();
        Engine::ObjectRef<Engine::Render::SpriteRenderer> renderer = m_Renderer;
        // Captures no this, so the callback can run after this object is destroyed.
        load.OnCompleted(
            [load, alive, renderer]
            {
                // After Load(A) then Load(B), a late A stops here and cannot overwrite B.
                if (alive.expired())
                    return;
                if (auto* target = renderer.Get(); target != nullptr && load.Succeeded())
                    if (const auto asset = load.Result())
                        target->SetSprite(asset->Sprite());
            });
    }

    void AddressableSpriteRenderer::Release()
    {
        if (!m_Shown)
            return;
        if (m_Shown->HasOperation())
            m_Shown->ReleaseAsset();
        m_Shown.reset();
    }
} // namespace Scripts::Runtime::Interaction
