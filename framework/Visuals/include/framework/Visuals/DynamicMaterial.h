#pragma once

#include "framework/Utilities/UpdateInEditorCore.h"
#include "framework/Visuals/BlendModeFast.h"
#include "framework/Visuals/DynamicShaderCore.h"
#include "framework/Visuals/IRendererWrapper.h"

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/tween/Tween.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Visuals::DynamicMaterial
{
    // The per-object colour and shading of a sprite renderer, an image or a raw image:
    // saturation, hue, tint and alpha, brightness, contrast, mask, shiny and blend mode. The
    // designer values are kept apart from the offsets code and animations add; the sums go to
    // the shader core, whose material is put on the renderer through a wrapper. A one-line
    // colour code carries all designer values.
    class DynamicMaterial : public Engine::Behaviour<DynamicMaterial, Core::Utilities::UpdateInEditorCore>
    {
    public:
        using BlendModeFast = Material::Core::MaterialWrappers::BlendModeFast;
        using MaterialPtr = std::shared_ptr<Engine::Render::Material>;

        bool FastBlendModes = true;
        BlendModeFast::BlendMode BlendMode = BlendModeFast::BlendMode::Alpha;
        BlendModeFast::m_BlendMode m_BlendMode = BlendModeFast::m_BlendMode::Screen;
        float Saturation = 0;
        Engine::Color Color = Engine::Color::White();
        float Hue = 0;
        float BrightnessAddictive = 0;
        float BrightnessMultiply = 0;
        float Contrast = 0;
        bool MaskEnabled = false;
        std::string ColorCode;

        // offset false stores the designer value, true the offset; the sum is pushed while enabled.
        void SetSaturation(float value, bool offset = false);
        void SetHue(float value, bool offset = false);
        void SetBrightnessAddictive(float value, bool offset = false);
        void SetBrightnessMultiply(float value, bool offset = false);
        void SetContrast(float value, bool offset = false);
        void SetColor(Engine::Color color);
        void SetAlpha(float alpha);
        void SetMaskGui(bool mask);
        // Only while enabled; not remembered otherwise.
        void SetShiny(bool shiny);
        void SetBlendMode(BlendModeFast::BlendMode mode);
        void SetBlendMode(BlendModeFast::m_BlendMode mode);
        // Pushes everything to the core and the colour to the renderer.
        void SetAllValues();

        // Tweens the colour; a running colour tween of this component is killed first.
        Engine::Tween DoColor(Engine::Color color, float duration, float delay = 0);
        Engine::Tween DoAlpha(float alpha, float duration, float delay = 0);

        Engine::Color GetterColorHelper() const { return Color; }
        void SetGetterColorHelper(Engine::Color color) { SetColor(color); }

        // The core's material (running the first step when there is no core yet).
        MaterialPtr GetMaterial();
        IRendererWrapper* GetRendererWrapper();

        // The colour code "On|Alpha|0|FFFFFFFF|0|0|0|0|Off" of the designer values.
        std::string GetColorCode() const;
        // Applies a colour code; a malformed one logs a warning and falls back (once) to the
        // code of the current values.
        void SetColorCode(const std::string& code);
        static std::string ToHtmlStringRGBAFast(Engine::Color color);
        // The change detector over the designer fields.
        float GetColorCodeFast() const;
        void ColorCodeValidate();
        void CheckColorDiff();

        void OnUpdate() override;

        // Read-outs for tests.
        float OffsetSaturation() const { return m_OffsetSaturation; }
        Material::Core::DynamicShaderCore* ShaderCore() const { return m_DynamicShaderCore->get(); }
        bool TweenerInProgress() const { return *m_TweenerInProgress; }

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;
        // The wrapper the component makes.
        virtual std::unique_ptr<IRendererWrapper> RendererWrapperType() const;
        // Before the wrapper looks its renderers up.
        virtual void PrepareWrapper(IRendererWrapper&) {}

    private:
        void KillColorTween();

        Engine::Transient<std::unique_ptr<Material::Core::DynamicShaderCore>> m_DynamicShaderCore;
        Engine::Transient<std::unique_ptr<IRendererWrapper>> m_RendererWrapper;
        bool m_Enabled = false;
        float m_OffsetSaturation = 0;
        float m_OffsetHue = 0;
        float m_OffsetBrightnessAddictive = 0;
        float m_OffsetBrightnessMultiply = 0;
        float m_OffsetContrast = 0;
        Engine::Color m_LastColor = Engine::Color::White();
        float m_CheckColorDiftTime = 0;
        float m_CheckImidialtyTime = 0;
        std::string m_LastColorCode;
        float m_FastHash = std::numeric_limits<float>::max();
        Engine::Transient<bool> m_TweenerInProgress;
    };

    // One set of values for every renderer under the object (texts take colour only); the
    // renderers on the listed objects themselves are left out.
    class DynamicMaterialGroup : public Engine::Behaviour<DynamicMaterialGroup, DynamicMaterial>
    {
    public:
        std::vector<Engine::ObjectRef<Engine::SceneObject>> IgnoreGameObjects;

        UpdateExecutionOrder OnUpdateExecutionOrder() const override { return UpdateExecutionOrder::OnBeforeUpdate; }

    protected:
        std::unique_ptr<IRendererWrapper> RendererWrapperType() const override;
        void PrepareWrapper(IRendererWrapper& wrapper) override;
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial
