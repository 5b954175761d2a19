#pragma once

#include "framework/Visuals/BlendModeFast.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <memory>

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
{
    // The game-wide store of the shared materials (copies of the resource materials
    // "Materials/Default/...", "Materials/Tint/..." and "Materials/Tint/Mask/...") and of the
    // shaders the cores make their own materials from. Made on the first read of Instance and
    // kept for the run (Reset for tests).
    class SharedMaterial
    {
    public:
        using BlendMode = MaterialWrappers::BlendModeFast::BlendMode;
        using MaterialPtr = std::shared_ptr<Engine::Render::Material>;
        using ShaderPtr = std::shared_ptr<const Engine::Render::Shader>;

        static SharedMaterial& Instance();
        static void Reset();

        // The plain, tint and tint-with-mask material of a fast mode (Alpha for any other value).
        const MaterialPtr& GetFast(BlendMode mode) const;
        const MaterialPtr& GetTint(BlendMode mode) const;
        const MaterialPtr& GetMaskTint(BlendMode mode) const;

        ShaderPtr PHOTOSHOP_BLENDMODE;
        ShaderPtr SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY;
        ShaderPtr SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY;
        ShaderPtr SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY;
        ShaderPtr SHADER_NO_ALPHA_ADD_COLOR_OPERATION;
        ShaderPtr SHADER_MUTIPLY_COLOR_OPERATION;
        ShaderPtr SHADER_OVERLAY_COLOR_OPERATION;

        MaterialPtr MATERIAL_DEFAULT_SPRITE;
        MaterialPtr FILL;
        MaterialPtr NO_ALPHA, ALPHA, ADDITIVE, MULTIPLY, OVERLAY;
        MaterialPtr NO_ALPHA_TINT, ALPHA_TINT, ADDITIVE_TINT, MULTIPLY_TINT, OVERLAY_TINT;
        MaterialPtr NO_ALPHA_TINT_MASK, ALPHA_TINT_MASK, ADDITIVE_TINT_MASK, MULTIPLY_TINT_MASK, OVERLAY_TINT_MASK;

    private:
        SharedMaterial();
        // A copy of the resource material at path.
        static MaterialPtr LoadCopy(std::string_view path);
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
