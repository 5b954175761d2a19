#pragma once

#include "framework/Migration/DynamicShaderCoreOld.h"
#include "framework/Migration/UpdateInEditor.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <map>
#include <memory>
#include <vector>

namespace Korvel::Framework::Migration
{
    using BLEND_MODE = Assets::External_Assets::KVFX::core::BLEND_MODE;

    // A renderer's own colour and the core that tints it under a multi material.
    struct ColorMaterialPair
    {
        Engine::Color m_Color = Engine::Color::White();
        std::unique_ptr<Assets::External_Assets::KVFX::core::DynamicShaderCoreOld> m_DynamicShader;
    };

    // The legacy material of a renderer and everything under it: renderers of the component's
    // colour share its material, others get their own, tinted by their colour times it; texts
    // share one text material.
    class DynamicMaterialMultiOld : public Engine::Behaviour<DynamicMaterialMultiOld, UpdateInEditor>
    {
    public:
        BLEND_MODE m_BlendMode = BLEND_MODE::NORMAL;
        float m_Grey = 0;
        Engine::Color m_Color = Engine::Color::White();
        float m_Brightness = 0;
        float m_Contrast = 1;
        bool m_MaskGuiMode = false;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_IngonreList;
        bool m_RefreshPropertyInUpdate = false;

        void SetBlendMode(BLEND_MODE mode);
        void SetGrey(float value);
        void SetColor(Engine::Color color);
        void SetAlpha(float alpha);
        void SetBrightness(float value);
        void SetContrast(float value);
        void SetMaskGui(bool mask);
        // True stops using the ignore list.
        void SetIgnoreIngnoreList(bool ignore);
        void Refresh();
        void SetDefault();

        std::shared_ptr<Engine::Render::Material> GetMainMaterial() const;
        const std::shared_ptr<Engine::Render::Material>& GetTextMaterial() const { return *m_TextMaterial; }

        void Update2() override;

    protected:
        void OnEnable() override { Refresh(); }
        void OnDisable() override { SetDefault(); }
        void OnDestroy() override { SetDefault(); }

    private:
        bool IsIgnored(const Engine::SceneObject* object) const;
        void Push(Assets::External_Assets::KVFX::core::DynamicShaderCoreOld& core, Engine::Color color) const;

        Engine::Transient<std::unique_ptr<Assets::External_Assets::KVFX::core::DynamicShaderCoreOld>> m_mainMaterial;
        bool m_ignoreIgnoreList = false;
        // By the renderer's instance id.
        Engine::Transient<std::map<uint64_t, ColorMaterialPair>> m_Pairs;
        Engine::Transient<std::shared_ptr<Engine::Render::Material>> m_TextMaterial;
        bool m_GreyText = false;
        float m_GreyTextValue = 0;
        bool m_currentMaskGuiMode = false;
    };
} // namespace Korvel::Framework::Migration
