/*
 * Holds the settings of a fire effect in public fields and hooks into the engine through five
 * callbacks, from Awake to OnDisable. The material handles, the image reference and the flag at
 * the end are the private state that lasts between those calls.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Visuals
{
    // Drives an animated fire shader on a sprite renderer or UI image.
    class FireSpriteSheet : public Engine::Behaviour<FireSpriteSheet>
    {
    public:
        std::shared_ptr<Engine::Render::Material> ForceMaterial;
        bool ActiveChange = true;
        std::string shader = "kv/anim/FireSheet";
        float m_Alpha = 1;
        std::shared_ptr<Engine::Render::Texture2D> __MainTex2;
        float m_Value1 = 64;
        float m_Value2 = 1;
        float m_Value3 = 1;
        float m_Value4 = 0;
        // Each axis has a switch and a speed in separate fields. The defaults are off and 0, so
        // setting a flag alone leaves that axis with speed 0.
        bool m_AutoScrollX = false;
        bool m_AutoScrollY = false;
        float m_AutoScrollSpeedX = 0;
        float m_AutoScrollSpeedY = 0;
        int ShaderChange = 0;

        // The material in use on the renderer.
        std::shared_ptr<Engine::Render::Material> CurrentMaterial() const;

    protected:
        void Awake() override;
        void OnEnable() override;
        void Start() override;
        void Update() override;
        void OnDisable() override;

    private:
        void Put(std::shared_ptr<Engine::Render::Material> material);
        void LoadSheet();

        // A shared pointer, so a material held here stays alive even after the renderer drops it.
        Engine::Transient<std::shared_ptr<Engine::Render::Material>> tempMaterial;
        Engine::Transient<std::shared_ptr<Engine::Render::Material>> defaultMaterial;
        Engine::ObjectRef<Engine::UI::Image> CanvasImage;
        bool _setAtlases = false;
    };
} // namespace Korvel::Framework::Visuals
