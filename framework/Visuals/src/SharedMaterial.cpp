/*
 * Holds one lazily created set of shaders and materials used across the visuals. The first
 * Instance() call runs the constructor, which finds the shaders and loads a private copy of each
 * material resource through LoadCopy. GetFast, GetTint and GetMaskTint then map a blend mode to
 * one of these ready materials without loading anything. Reset drops the set, and the next
 * Instance() call builds it anew.
 */
#include "framework/Visuals/SharedMaterial.h"

#include "engine/assets/MaterialAsset.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
{
    namespace
    {
        // A function-local static is built on first use, so Instance and Reset work even when
        // called during the start-up of other static objects.
        std::unique_ptr<SharedMaterial>& Slot()
        {
            static std::unique_ptr<SharedMaterial> instance;
            return instance;
        }
    } // namespace

    SharedMaterial& SharedMaterial::Instance()
    {
        auto& slot = Slot();
        if (!slot)
            slot.reset(new SharedMaterial());
        return *slot;
    }

    // References obtained from Instance() or from the three getters dangle after this, because
    // they point into the destroyed object. Fetch them again instead of storing them across a
    // reset.
    void SharedMaterial::Reset()
    {
        Slot().reset();
    }

    // Hands out a copy so that later changes to a shared material do not reach the loaded
    // resource. Failure is reported by a log entry and a null result, not by an exception.
    SharedMaterial::MaterialPtr SharedMaterial::LoadCopy(std::string_view path)
    {
        std::shared_ptr<Engine::Render::Material> loaded;
        try
        {
            // std::logic_error and the types derived from it are absorbed here; other exceptions
            // pass through to the caller of Instance().
            loaded = Engine::Resources::LoadMaterial(path);
        }
        catch (const std::logic_error&)
        {
            // No runtime, so no resources.
        }
        // Reached both when the load threw and when it returned nothing, so the two cases share
        // one message.
        if (!loaded)
        {
            LoggingConfiguration::GetLogger<SharedMaterial>().Error("Shared material '{}' not found in the resources.",
                                                                    path);
            return nullptr;
        }
        return Engine::Render::Material::Copy(*loaded);
    }

    // A failed material load leaves its field null and construction goes on, so users of a field
    // must allow for null. With no runtime, each LoadCopy call below logs its own error.
    SharedMaterial::SharedMaterial()
    {
        using Engine::Render::Shader;
        PHOTOSHOP_BLENDMODE = Shader::Find("DynamicMaterial/PhotoshopBlendModes");
        SHADER_NO_ALPHA_ADD_COLOR_OPERATION_MASK_SHINY =
            Shader::Find("DynamicMaterial/ColorOperation/MaskShiny/NoAlphaAdditive");
        SHADER_MUTIPLY_COLOR_OPERATION_MASK_SHINY = Shader::Find("DynamicMaterial/ColorOperation/MaskShiny/Multiply");
        SHADER_OVERLAY_COLOR_OPERATION_MASK_SHINY = Shader::Find("DynamicMaterial/ColorOperation/MaskShiny/Overlay");
        SHADER_NO_ALPHA_ADD_COLOR_OPERATION = Shader::Find("DynamicMaterial/ColorOperation/NoAlphaAdditive");
        SHADER_MUTIPLY_COLOR_OPERATION = Shader::Find("DynamicMaterial/ColorOperation/Multiply");
        SHADER_OVERLAY_COLOR_OPERATION = Shader::Find("DynamicMaterial/ColorOperation/Overlay");
        // Created from a shader name instead of being loaded, so it does not pass through LoadCopy
        // and its error log.
        MATERIAL_DEFAULT_SPRITE = Engine::Render::Material::Create("Sprites/Default");

        FILL = LoadCopy("Materials/Default/Fill");
        NO_ALPHA = LoadCopy("Materials/Default/NoAlpha");
        ALPHA = LoadCopy("Materials/Default/Alpha");
        ADDITIVE = LoadCopy("Materials/Default/Additive");
        MULTIPLY = LoadCopy("Materials/Default/Multiply");
        OVERLAY = LoadCopy("Materials/Default/Overlay");
        NO_ALPHA_TINT = LoadCopy("Materials/Tint/NoAlphaTint");
        ALPHA_TINT = LoadCopy("Materials/Tint/AlphaTint");
        ADDITIVE_TINT = LoadCopy("Materials/Tint/AdditiveTint");
        MULTIPLY_TINT = LoadCopy("Materials/Tint/MultiplyTint");
        OVERLAY_TINT = LoadCopy("Materials/Tint/OverlayTint");
        NO_ALPHA_TINT_MASK = LoadCopy("Materials/Tint/Mask/NoAlphaMask");
        ALPHA_TINT_MASK = LoadCopy("Materials/Tint/Mask/AlphaMask");
        ADDITIVE_TINT_MASK = LoadCopy("Materials/Tint/Mask/AdditiveMask");
        MULTIPLY_TINT_MASK = LoadCopy("Materials/Tint/Mask/MultiplyMask");
        OVERLAY_TINT_MASK = LoadCopy("Materials/Tint/Mask/OverlayMask");
    }

    // Returns a reference to the field, which stays valid until Reset. The pointer inside is null
    // if that resource failed to load.
    const SharedMaterial::MaterialPtr& SharedMaterial::GetFast(BlendMode mode) const
    {
        switch (mode)
        {
        case BlendMode::NoAlpha:
            return NO_ALPHA;
        case BlendMode::Additive:
            return ADDITIVE;
        case BlendMode::Multiply:
            return MULTIPLY;
        case BlendMode::Overlay:
            return OVERLAY;
        // Covers BlendMode::Alpha as well as values without a case of their own, so a caller gets
        // a defined material for whatever mode it passes.
        default:
            return ALPHA;
        }
    }

    // Same mapping and same alpha fallback as GetFast, over the tint set. A new blend mode needs a
    // case in all three getters, or it silently becomes alpha.
    const SharedMaterial::MaterialPtr& SharedMaterial::GetTint(BlendMode mode) const
    {
        switch (mode)
        {
        case BlendMode::NoAlpha:
            return NO_ALPHA_TINT;
        case BlendMode::Additive:
            return ADDITIVE_TINT;
        case BlendMode::Multiply:
            return MULTIPLY_TINT;
        case BlendMode::Overlay:
            return OVERLAY_TINT;
        default:
            return ALPHA_TINT;
        }
    }

    // The masked variants of the tint set, chosen by the same rule.
    const SharedMaterial::MaterialPtr& SharedMaterial::GetMaskTint(BlendMode mode) const
    {
        switch (mode)
        {
        case BlendMode::NoAlpha:
            return NO_ALPHA_TINT_MASK;
        case BlendMode::Additive:
            return ADDITIVE_TINT_MASK;
        case BlendMode::Multiply:
            return MULTIPLY_TINT_MASK;
        case BlendMode::Overlay:
            return OVERLAY_TINT_MASK;
        default:
            return ALPHA_TINT_MASK;
        }
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
