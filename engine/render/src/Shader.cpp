/*
 * Looks shaders up by name in a fixed table that gives each name a default blend mode and a flag
 * for rendering. The first lookup turns the whole table into shared Shader objects; later ones
 * search that same list, so two lookups of one name return the same object. A name outside the
 * table gives a warning in the log and a null pointer, which callers must be ready for.
 */
#include "engine/render/Shader.h"

#include "engine/log/Log.h"

#include <array>
#include <vector>

namespace Engine::Render
{
    namespace
    {
        // A plain literal type, so that the table can be constexpr. Name only views its text,
        // which is fine here because the string literals last as long as the program.
        struct Known
        {
            std::string_view Name;
            BlendMode Blend;
            // False in the "kv/fast/NonRender" row alone. It is passed on to the Shader unchanged.
            bool Renders;
        };

        // Every shader the game's materials name. Blend factors written on a material
        // ("MySrcMode"/"MyDstMode") override the default blend.
        constexpr std::array KnownShaders{
            Known{"Sprites/Default", BlendMode::Alpha, true},
            Known{"DynamicMaterial/PhotoshopBlendModes", BlendMode::Alpha, true},
            Known{"DynamicMaterial/ColorOperation/NoAlphaAdditive", BlendMode::Alpha, true},
            Known{"DynamicMaterial/ColorOperation/Multiply", BlendMode::Multiply, true},
            Known{"DynamicMaterial/ColorOperation/Overlay", BlendMode::Alpha, true},
            Known{"DynamicMaterial/ColorOperation/MaskShiny/NoAlphaAdditive", BlendMode::Alpha, true},
            Known{"DynamicMaterial/ColorOperation/MaskShiny/Multiply", BlendMode::Multiply, true},
            Known{"DynamicMaterial/ColorOperation/MaskShiny/Overlay", BlendMode::Alpha, true},
            Known{"DynamicMaterial/Default/Fill", BlendMode::Alpha, true},
            Known{"DynamicMaterial/Default/NoAlpha", BlendMode::None, true},
            Known{"DynamicMaterial/Default/Alpha", BlendMode::Alpha, true},
            Known{"DynamicMaterial/Default/Additive", BlendMode::Additive, true},
            Known{"DynamicMaterial/Default/Multiply", BlendMode::Multiply, true},
            Known{"DynamicMaterial/Default/Overlay", BlendMode::Alpha, true},
            Known{"DynamicMaterial/Tint/NoAlpha", BlendMode::None, true},
            Known{"DynamicMaterial/Tint/Alpha", BlendMode::Alpha, true},
            Known{"DynamicMaterial/Tint/Additive", BlendMode::Additive, true},
            Known{"DynamicMaterial/Tint/Multiply", BlendMode::Multiply, true},
            Known{"DynamicMaterial/Tint/Overlay", BlendMode::Alpha, true},
            Known{"DynamicMaterial/Tint/Mask/NoAlpha", BlendMode::None, true},
            Known{"DynamicMaterial/Tint/Mask/Alpha", BlendMode::Alpha, true},
            Known{"DynamicMaterial/Tint/Mask/Additive", BlendMode::Additive, true},
            Known{"DynamicMaterial/Tint/Mask/Multiply", BlendMode::Multiply, true},
            Known{"DynamicMaterial/Tint/Mask/Overlay", BlendMode::Alpha, true},
            Known{"kv/dynamic/DynamicShader", BlendMode::Alpha, true},
            Known{"kv/dynamic/DynamicShaderVertex", BlendMode::Alpha, true},
            Known{"kv/dynamic/Colorize", BlendMode::Alpha, true},
            Known{"kv/dynamic/BasicMask", BlendMode::Alpha, true},
            Known{"kv/dynamic/TextColor", BlendMode::Alpha, true},
            Known{"kv/fast/Tint", BlendMode::Alpha, true},
            Known{"kv/fast/SpriteNone", BlendMode::None, true},
            Known{"kv/fast/SpriteAlpha", BlendMode::Alpha, true},
            Known{"kv/fast/SpriteAdd", BlendMode::Additive, true},
            Known{"kv/fast/NonRender", BlendMode::Alpha, false},
            // The older popups' background: the stored blurred screenshot.
            Known{"kv/fast/PopUpBg", BlendMode::Alpha, true},
            Known{"kv/AlphaMaskRepeat", BlendMode::Alpha, true},
            Known{"kv/anim/InfiniteMove2", BlendMode::Alpha, true},
            Known{"kv/anim/ClipRotation", BlendMode::Alpha, true},
            Known{"kv/anim/FireSheet", BlendMode::Alpha, true},
            // The dissolve of a dead unit ("_Progress" from 1 whole to 0 gone).
            Known{"kv/anim/UnitDead", BlendMode::Alpha, true},
            // Shows the global texture its texture slot names (the blurred background).
            Known{"UI/GlobalTexture", BlendMode::Alpha, true},
            // One Kawase blur step, at the global "_offsetKawaseBlur".
            Known{"Hidden/KawaseBlur", BlendMode::None, true},
        };

        // The list is a function-local static, so it is built on the first call and not at program
        // start. The language guarantees a single construction even if several threads arrive
        // together. Nothing alters the list afterwards, so the returned reference stays good and
        // can be read without a lock.
        const std::vector<std::shared_ptr<const Shader>>& Shaders()
        {
            static const std::vector<std::shared_ptr<const Shader>> shaders = []
            {
                std::vector<std::shared_ptr<const Shader>> made;
                for (const Known& known : KnownShaders)
                    made.push_back(std::make_shared<Shader>(std::string(known.Name), known.Blend, known.Renders));
                return made;
            }();
            return shaders;
        }
    } // namespace

    // The whole name must match, letter case included: "kv/fast/Tint" is found, "kv/fast/tint" is
    // not. The search is linear in table order, so the first of two equal names would win. The
    // result shares ownership with the static list, so dropping it does not destroy the shader.
    std::shared_ptr<const Shader> Shader::Find(std::string_view name)
    {
        for (const auto& shader : Shaders())
            if (shader->Name() == name)
                return shader;
        // A miss is not remembered: asking again for an unknown name walks the whole list and
        // issues the warning again.
        Log::Get("Engine.Render.Shader").Warning("Shader '{}' not found.", name);
        return nullptr;
    }
} // namespace Engine::Render
