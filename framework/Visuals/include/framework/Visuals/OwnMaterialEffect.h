#pragma once

#include "framework/Utilities/UpdateInEditorCore.h"
#include "framework/Visuals/RendererWrapper.h"

#include "engine/core/Transient.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Korvel::Framework::Visuals
{
    // An effect drawn through a material of its own on a shader of its kind: made on the first
    // enable and kept; put on the renderer while enabled, the shared alpha material put back
    // when disabled.
    class OwnMaterialEffect : public Engine::Behaviour<OwnMaterialEffect, Core::Utilities::UpdateInEditorCore>
    {
    public:
        // Writes the set-up properties.
        virtual void Refresh() {}
        const std::shared_ptr<Engine::Render::Material>& GetOwnMaterial() const { return *m_Material; }

    protected:
        virtual std::string_view ShaderName() const { return "Sprites/Default"; }
        // "MySrcMode" 5 and "MyDstMode" 1 when additive, else 10.
        void WriteBlend(bool additive);

        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

        Engine::Transient<std::shared_ptr<Engine::Render::Material>> m_Material;
        Engine::Transient<std::unique_ptr<RendererWrapper>> m_RendererWrapper;
        // Set (to transparent black) on the first enable.
        Engine::Transient<std::optional<Engine::Color>> m_Inicialized;
    };

    // Cuts the renderer's picture with a scrolling mask texture.
    class AlphaMaskBasic : public Engine::Behaviour<AlphaMaskBasic, OwnMaterialEffect>
    {
    public:
        std::shared_ptr<Engine::Render::Texture2D> m_Mask;
        float m_OffsetXSpeed = 0;
        float m_OffsetYSpeed = 0;
        float m_OffsetX = 0;
        float m_OffsetY = 0;
        bool m_BlendModeAdd = false;

        void Refresh() override;
        void OnUpdate() override;

    protected:
        std::string_view ShaderName() const override { return "kv/AlphaMaskRepeat"; }
    };

    // Scrolls a texture endlessly inside its material, with a wrap zone per axis (limit, restart).
    class InfiniteMove : public Engine::Behaviour<InfiniteMove, OwnMaterialEffect>
    {
    public:
        std::shared_ptr<Engine::Render::Texture2D> m_Mask;
        float m_OffsetXSpeed = 0;
        float m_OffsetYSpeed = 0;
        float m_OffsetX = 0;
        float m_OffsetY = 0;
        float m_ScaleX = 1;
        float m_ScaleY = 1;
        float m_Brightness = 1;
        Engine::Vector2 ZoneX{0, 0};
        Engine::Vector2 ZoneY{0, 0};
        bool m_BlendModeAdd = false;

        void Refresh() override;
        void OnUpdate() override;

    protected:
        std::string_view ShaderName() const override { return "kv/anim/InfiniteMove2"; }
    };

    // Turns a rotating clip shader.
    class ClipRotation : public Engine::Behaviour<ClipRotation, OwnMaterialEffect>
    {
    public:
        float m_RotationSpeed = 0;
        float m_ClipY = 0;
        float m_Rotation = 0;

        void Refresh() override;
        void OnUpdate() override;

    protected:
        std::string_view ShaderName() const override { return "kv/anim/ClipRotation"; }
    };
} // namespace Korvel::Framework::Visuals
