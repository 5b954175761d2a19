/*
 * Keeps one set of legacy shaders, materials and textures for all users, reached through Instance.
 * IsComplete and Fill are the private check and the loading step behind it.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace Assets::External_Assets::KVFX::core
{
    // The legacy store of shared materials and textures, filled on first use and again when
    // one of its key materials or textures is gone.
    class SharedMSTOld
    {
    public:
        using MaterialPtr = std::shared_ptr<Engine::Render::Material>;
        using TexturePtr = std::shared_ptr<Engine::Render::Texture2D>;

        // Fetch the store through this on each use instead of keeping a member's pointer for long,
        // since a refill can put new objects in the fields.
        static SharedMSTOld& Instance();
        static void Reset();

        // The shaders are const through these pointers, but the materials below are not: a change
        // to one reaches all of its users.
        std::shared_ptr<const Engine::Render::Shader> SHADER_DYNAMIC;
        std::shared_ptr<const Engine::Render::Shader> SHADER_DYNAMIC_VERTEX;

        MaterialPtr MATERIAL_BASIC_TINT;
        MaterialPtr MATERIAL_DEFAULT_SPRITE;
        MaterialPtr MATERIAL_DEFAULT_NONE;
        MaterialPtr MATERIAL_DEFAULT_NORMAL;
        MaterialPtr MATERIAL_DEFAULT_ADD;
        MaterialPtr MATERIAL_DEFAULT_COLORIZE_ADD;
        MaterialPtr MATERIAL_DEFAULT_COLORIZE_NONE;
        MaterialPtr MATERIAL_DEFAULT_COLORIZE_NORMAL;
        MaterialPtr MATERIAL_BASIC_MASK_NORMAL;
        MaterialPtr MATERIAL_BASIC_MASK_NONE;
        MaterialPtr MATERIAL_BASIC_MASK_ADD;
        MaterialPtr MATERIAL_NON_RENDER;

        TexturePtr SHINY_GRADIENT;
        TexturePtr SHINY_GRADIENT_1;
        TexturePtr SHINY_GRADIENT_2;
        TexturePtr SHINY_GRADIENT_3;
        TexturePtr DISSOLVE_EDGE_SCHEMA;
        TexturePtr DISSOLVE_EDGE_GRADIENT;

    private:
        // Private, so code outside the class cannot construct a second store.
        SharedMSTOld() = default;
        void Fill();
        bool IsComplete() const;
    };
} // namespace Assets::External_Assets::KVFX::core
