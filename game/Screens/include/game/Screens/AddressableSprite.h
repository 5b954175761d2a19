#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/ObjectRef.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Screens
{
    // A picture (an interface image, a sprite renderer: anything with SetSprite) whose sprite
    // comes from an asset reference: the shown sprite is released when another one is asked
    // for, and the new one is put on the target once it has loaded. Loads are not awaited; a
    // load that finishes after a newer Set (or after Release), or after the target is gone, is
    // dropped.
    template <typename TTarget> class AddressableSprite
    {
    public:
        explicit AddressableSprite(TTarget* target) : m_Target(target) {}
        ~AddressableSprite() { Release(); }
        AddressableSprite(const AddressableSprite&) = delete;
        AddressableSprite& operator=(const AddressableSprite&) = delete;

        void Set(const Engine::AssetRef& reference)
        {
            if (m_Shown && m_Shown->Key() == reference.Key())
                return;
            Release();
            if (!reference.IsValidKey())
                return;
            m_Shown = std::make_unique<Engine::AssetRef>(reference);
            const Engine::AssetOp<Engine::SpriteAsset> load = m_Shown->LoadAssetAsync<Engine::SpriteAsset>();
            std::weak_ptr<const void> alive = m_Shown->Liveness();
            Engine::ObjectRef<TTarget> target = m_Target;
            // The operation keeps its callbacks until it completes, so the callback holds it
            // weakly: a load still pending when everything goes must not keep itself alive.
            std::weak_ptr<Engine::detail::AssetOpState> pending = load.State();
            load.OnCompleted(
                [pending, alive, target]
                {
                    const Engine::AssetOp<Engine::SpriteAsset> load(pending.lock());
                    if (alive.expired() || !load.IsValid())
                        return;
                    if (TTarget* shown = target.Get(); shown != nullptr && load.Succeeded())
                        if (const auto asset = load.Result())
                            shown->SetSprite(asset->Sprite());
                });
        }

        void Release()
        {
            if (!m_Shown)
                return;
            if (m_Shown->HasOperation())
                m_Shown->ReleaseAsset();
            m_Shown.reset();
        }

        // The key of the reference shown (or loading); "" for none.
        std::string ShownKey() const { return m_Shown ? m_Shown->Key() : std::string(); }

    private:
        Engine::ObjectRef<TTarget> m_Target;
        std::unique_ptr<Engine::AssetRef> m_Shown;
    };
} // namespace Scripts::Runtime::Screens
