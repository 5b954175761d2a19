#pragma once

#include "framework/Migration/DynamicShaderCoreOld.h"
#include "framework/Migration/RendererWrapperOld.h"
#include "framework/Migration/UpdateInEditor.h"

#include "engine/core/Transient.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Migration
{
    using BLEND_MODE = Assets::External_Assets::KVFX::core::BLEND_MODE;

    // What the single-renderer legacy components share: a core and a wrapper on the own
    // object, made on first use; a setter stores its value, pushes it and puts the core's
    // material on the renderer.
    class LegacyDynamicMaterial : public Engine::Behaviour<LegacyDynamicMaterial, UpdateInEditor>
    {
    public:
        std::shared_ptr<Engine::Render::Material> GetMaterial();

    protected:
        using Core = Assets::External_Assets::KVFX::core::DynamicShaderCoreOld;

        void Inicialize();
        // Puts the core's material on the renderer.
        void Apply();
        template <typename T> void Set(T& field, T value, void (Core::*push)(T))
        {
            Inicialize();
            field = value;
            ((**m_dynamicShader).*push)(value);
            Apply();
        }
        void SetRendererColor(Engine::Color color);
        // The wrapper's default material back.
        void PutDefault();
        // Drops core and wrapper (after putting the default material back).
        void Release();
        Core& ShaderCore() { return **m_dynamicShader; }
        Assets::External_Assets::KVFX::core::RendererWrapperOld& Wrapper() { return **m_RendererWrapper; }

        Engine::Transient<std::unique_ptr<Core>> m_dynamicShader;
        Engine::Transient<std::unique_ptr<Assets::External_Assets::KVFX::core::RendererWrapperOld>> m_RendererWrapper;
        Engine::Transient<bool> m_Inicialized;
    };

    // The legacy dynamic material of one renderer: grey amount, hue, tint, brightness,
    // contrast (neutral at 1), clip, shiny, mask and three blend modes.
    class DynamicMaterialOld : public Engine::Behaviour<DynamicMaterialOld, LegacyDynamicMaterial>
    {
    public:
        BLEND_MODE m_BlendMode = BLEND_MODE::NORMAL;
        float m_Grey = 0;
        Engine::Color m_Color = Engine::Color::White();
        float m_Hue = 0;
        float m_Brightness = 0;
        float m_BrightnessM = 0;
        float m_Contrast = 1;
        float m_Clip = 1;
        bool m_Shiny = false;
        bool m_MaskGuiMode = false;
        bool m_RefreshPropertyInUpdate = false;
        bool m_ForceColor = false;

        void SetBlendMode(BLEND_MODE mode);
        void SetHue(float value);
        void SetGrey(float value);
        void SetColor(Engine::Color color);
        void SetAlpha(float alpha);
        // Stored only when set is true; pushed either way.
        void SetBrightness(float value, bool set);
        void SetBrightnessMultiply(float value, bool set);
        void SetContrast(float value);
        void SetMaskGui(bool mask);
        void SetShiny(bool shiny);
        void SetClip(float clip);
        Engine::Color GetColorProperty() const { return m_Color; }
        void SetColorProperty(Engine::Color color) { SetColor(color); }
        void Refresh();

        void Update2() override;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        bool m_Atlas = false;
    };

    // The legacy dynamic material with a colour code ("NORMAL#0#FFFFFFFF#0#0#0#1#False#False").
    class DynamicMaterial2Old : public Engine::Behaviour<DynamicMaterial2Old, LegacyDynamicMaterial>
    {
    public:
        BLEND_MODE BlendMode = BLEND_MODE::NORMAL;
        float Grey = 0;
        Engine::Color Color = Engine::Color::White();
        float Hue = 0;
        float BrightnessAdd = 0;
        float BrightnessMultiply = 0;
        float Contrast = 1;
        bool MaskEnabled = false;
        bool AnimationMode = false;
        std::string ColorCode;

        void SetBlendMode(BLEND_MODE mode);
        void SetHue(float value);
        void SetGrey(float value);
        void SetColor(Engine::Color color);
        void SetAlpha(float alpha);
        void SetBrightness(float value, bool set);
        void SetBrightnessMultiply(float value, bool set);
        void SetContrast(float value);
        void SetMaskGui(bool mask);
        void SetShiny(bool shiny);
        // Only x is used.
        void SetClip(float x, float y, bool invertX, bool invertY);
        void DoColor(Engine::Color color, float duration, float delay = 0);
        void DoAlpha(float alpha, float duration, float delay = 0);
        std::string GetColorCode() const;
        void SetColorCode(const std::string& code);
        void Refresh();

        void Update2() override;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        Engine::Transient<bool> m_TweenerInProgress;
    };
} // namespace Korvel::Framework::Migration
