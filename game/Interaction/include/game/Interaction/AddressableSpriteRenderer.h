#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/ObjectRef.h"

#include <memory>

namespace Engine::Render
{
    class SpriteRenderer;
}

namespace Scripts::Runtime::Interaction
{
    // Puts a sprite loaded by reference on a sprite renderer once it has loaded. Release gives
    // the load back; a load ending after Release, or after the renderer is gone, is dropped.
    class AddressableSpriteRenderer
    {
    public:
        explicit AddressableSpriteRenderer(Engine::Render::SpriteRenderer* renderer);
        ~AddressableSpriteRenderer() { Release(); }
        AddressableSpriteRenderer(const AddressableSpriteRenderer&) = delete;
        AddressableSpriteRenderer& operator=(const AddressableSpriteRenderer&) = delete;

        void Load(const Engine::AssetRef& reference);
        void Release();

    private:
        Engine::ObjectRef<Engine::Render::SpriteRenderer> m_Renderer;
        std::unique_ptr<Engine::AssetRef> m_Shown;
    };
} // namespace Scripts::Runtime::Interaction
