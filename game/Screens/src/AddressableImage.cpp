/*
 * Loads a sprite by asset reference and puts it on the image once the load completes, holding one
 * reference at a time.
 */
#include "game/Screens/AddressableImage.h"

#include "engine/assets/AssetOp.h"
#include "engine/assets/SpriteAsset.h"

namespace Scripts::Runtime::Screens
{
    void AddressableImage::Set(const Engine::AssetRef& reference)
    {
        // Asking for the key already held starts no second load.
        if (m_Shown && m_Shown->Key() == reference.Key())
            return;
        Release();
        if (!reference.IsValidKey())
            return;
        m_Shown = std::make_unique<Engine::AssetRef>(reference);
        const Engine::AssetOp<Engine::SpriteAsset> load = m_Shown->LoadAssetAsync<Engine::SpriteAsset>();
        // Ties the callback to this reference: if A is replaced by B before A has loaded, A's
        // liveness expires and its late result cannot overwrite B's sprite.
        std::weak_ptr<const void> alive = m_Shown->Liveness();
        Engine::ObjectRef<Engine::UI::Image> image = m_Image;
        load.OnCompleted(
            [load, alive, image]
            {
                if (alive.expired())
                    return;
                if (auto* target = image.Get(); target != nullptr && load.Succeeded())
                    if (const auto asset = load.Result())
                        target->SetSprite(asset->Sprite());
            });
    }

    void AddressableImage::Release()
    {
        if (!m_Shown)
            return;
        // A reference without an operation has nothing to release.
        if (m_Shown->HasOperation())
            m_Shown->ReleaseAsset();
        m_Shown.reset();
    }
} // namespace Scripts::Runtime::Screens
