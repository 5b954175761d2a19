/*
 * Keeps the effect values of one legacy material and decides which material can show them: a
 * shared one from the store, a colourise one, or a dynamic one with shader keywords. Setters
 * record a value, and the dirty flags tell a refresh which features have changed. Because a
 * refresh can replace the current material, users push a value first and then read GetMaterial and
 * put the result on the renderer, as LegacyDynamicMaterial::Set does.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <string_view>

namespace Assets::External_Assets::KVFX::core
{
    enum class BLEND_MODE
    {
        NONE = 0,
        NORMAL = 1,
        ADD = 2,
    };

    // The legacy shader core: a store material while nothing needs a shader feature, a shared
    // colourise material for a tint alone, else a dynamic material of its own with one keyword
    // per feature. Every setter refreshes at once.
    class DynamicShaderCoreOld
    {
    public:
        using MaterialPtr = std::shared_ptr<Engine::Render::Material>;

        // The K_ constants are shader keywords, while those without the prefix are material
        // property names. They are matched as text, so spellings such as MULTUPLY and COLORE must
        // stay the same as in the shader; changing them only here would cut off the feature.
        static constexpr std::string_view K_GREY = "GREY";
        static constexpr std::string_view K_HUE = "HUE";
        static constexpr std::string_view K_BRIGHTNESS = "BRIGHTNESS";
        static constexpr std::string_view K_BRIGHTNESS_MULTUPLY = "BRIGHTNESS_MULTUPLY";
        static constexpr std::string_view K_CONTRAST = "CONTRAST";
        static constexpr std::string_view K_COLOR = "COLORE";
        static constexpr std::string_view K_SHINY = "SHINY";
        static constexpr std::string_view K_CLIP = "CLIP";
        static constexpr std::string_view K_ATLAS = "ATLAS";
        static constexpr std::string_view K_MASK = "MASK";
        static constexpr std::string_view K_MASK_ADV = "MASK_ADV";
        static constexpr std::string_view GREY = "_Grey";
        static constexpr std::string_view HUE = "_Hue";
        static constexpr std::string_view BRIGHTNESS = "_Brightness";
        static constexpr std::string_view BRIGHTNESS_MULTUPLY = "_BrightnessM";
        static constexpr std::string_view CONTRAST = "_Contrast";
        static constexpr std::string_view COLOR = "_Color";
        static constexpr std::string_view CLIP = "_Clip";
        static constexpr std::string_view MySrcMode = "MySrcMode";
        static constexpr std::string_view MyDstMode = "MyDstMode";
        // Has no initialiser here, so it needs exactly one definition in a source file.
        static const int DEFAULT_COLOR_HASH;

        // 0 dynamic, 1 fast, 2 colourise.
        static constexpr int SHADER_DYNAMIC = 0;
        static constexpr int SHADER_FAST = 1;
        static constexpr int SHADER_COLORIZE = 2;

        DynamicShaderCoreOld();

        void SetColor(Engine::Color color);
        void SetBlendMode(BLEND_MODE mode);
        void SetGrey(float value);
        void SetHue(float value);
        void SetBrightness(float value);
        void SetBrightnessMultiply(float value);
        void SetContrast(float value);
        void SetShiny(bool value);
        void SetAtlas(bool value);
        void SetClip(float value);
        void SetMask(bool value);
        void SetShaderColorize(bool force);
        void SetOnlyDynamicShaderVertex(bool vertex);
        void SetAtlasCoords(const Engine::Render::Vector4Value& coords);
        void SetDirty();

        Engine::Color GetColor() const { return m_color; }
        BLEND_MODE GetBlendMode() const { return m_blendMode; }
        float GetGrey() const { return m_grey; }
        float GetHue() const { return m_hue; }
        float GetBrightness() const { return m_brightness; }
        float GetBrightnessMultiply() const { return m_brightnessM; }
        float GetContrast() const { return m_contrast; }
        float GetClip() const { return m_clip; }
        bool GetShiny() const { return m_shiny; }
        bool GetMask() const { return m_mask; }
        bool GetAtlas() const { return m_atlas; }

        // Returns a reference to the member, not a copy. A later setter may put another material
        // behind it, so copy the pointer to hold on to the present one, and call again after each
        // change to get the new one.
        const MaterialPtr& GetMaterial() const { return m_currentMaterial; }
        int GetShaderType() const;
        // The store's fast material for the mask switch and the blend mode.
        MaterialPtr GetFastMaterial() const;
        void Refresh();

    private:
        // Unscoped so that an entry can index m_dirty directly, without a cast.
        enum Flag
        {
            Shiny,
            Atlas,
            Mask,
            Blend,
            Grey,
            Hue,
            Brightness,
            BrightnessM,
            Contrast,
            Clip,
            Colour,
            // Must stay last, as it sizes m_dirty: Shiny is 0 and Colour is 10, so Count is 11. An
            // entry added after it would index past the end of the array.
            Count,
        };

        bool AnyDirty() const;
        // Takes state by reference so that the matching K_..._ENABLED member can follow the
        // keyword from one refresh to the next.
        void Switch(std::string_view keyword, bool on, bool& state, bool changed);
        void SetMaskAdv(int shaderType);
        MaterialPtr ColorizeMaterial();

        Engine::Color m_color = Engine::Color::White();
        BLEND_MODE m_blendMode = BLEND_MODE::NORMAL;
        float m_grey = 0;
        float m_hue = 0;
        float m_clip = 1;
        bool m_atlas = false;
        bool m_shiny = false;
        float m_brightness = 0;
        float m_brightnessM = 0;
        float m_contrast = 0;
        bool m_mask = false;
        // The empty braces start every flag as false.
        bool m_dirty[Count] = {};
        bool m_NeedColorizeShader = false;
        bool m_dynamicShaderVertex = false;
        Engine::Render::Vector4Value m_atlasCoords{0, 0, 1, 1};

        // The material handed out by GetMaterial. It can be one shared through the store, in which
        // case a property written to it shows on every other renderer that uses it.
        MaterialPtr m_currentMaterial;
        MaterialPtr m_materialDynamic;
        MaterialPtr m_materialAdvancedVertex;
        // Own copies of the colourise materials for a core that needs keywords on them.
        MaterialPtr m_materialColorize;
        MaterialPtr m_materialColorizeSource;

        // Remembered keyword states, distinct from the effect values above. There is one for each
        // K_ keyword except K_MASK_ADV, which has SetMaskAdv instead, so a new keyword handled by
        // Switch needs its own member here.
        bool K_GREY_ENABLED = false;
        bool K_HUE_ENABLED = false;
        bool K_BRIGHTNESS_ENABLED = false;
        bool K_BRIGHTNESS_MULTUPLY_ENABLED = false;
        bool K_CONTRAST_ENABLED = false;
        bool K_COLOR_ENABLED = false;
        bool K_SHINY_ENABLED = false;
        bool K_CLIP_ENABLED = false;
        bool K_ATLAS_ENABLED = false;
        bool K_MASK_ENABLED = false;
    };
} // namespace Assets::External_Assets::KVFX::core
