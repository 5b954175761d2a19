/*
 * Shows particles with a material chosen by texture, tint and blend settings, and can destroy the
 * owner once its particle system has finished. Materials sit in a static cache with four slots per
 * texture, so components with equal settings share one. Init finds the targets, and Refresh picks
 * or creates the slot's material and assigns it; a changed setting takes effect with the next
 * Refresh. ParticleSystemAutoDestroy is the destroy step alone.
 */
#include "framework/Visuals/ParticleSystemAdvanced.h"

#include "engine/core/SceneObject.h"

namespace Korvel::Framework::Visuals::Particles
{
    namespace
    {
        // Keeps each texture alive while its materials are listed, so its address stays its own.
        std::map<const Engine::Render::Texture2D*, std::shared_ptr<Engine::Render::Texture2D>>& Textures()
        {
            static std::map<const Engine::Render::Texture2D*, std::shared_ptr<Engine::Render::Texture2D>> textures;
            return textures;
        }
    } // namespace

    std::map<const Engine::Render::Texture2D*, MaterialStorage>& ParticleSystemAdvanced::DICTONARY()
    {
        static std::map<const Engine::Render::Texture2D*, MaterialStorage> storage;
        return storage;
    }

    void ParticleSystemAdvanced::Reset()
    {
        // Both maps are cleared together. If only the textures went, a new texture could land at a
        // freed address and find materials made for the old one.
        DICTONARY().clear();
        Textures().clear();
    }

    void ParticleSystemAdvanced::Init()
    {
        Engine::SceneObject* owner = Owner();
        m_ParticleSystem = Engine::ObjectRef<Engine::Render::ParticleSystem>(
            owner != nullptr ? owner->GetComponent<Engine::Render::ParticleSystem>() : nullptr);
        m_ParticleSystemUI = Engine::ObjectRef<Engine::UI::ParticleGraphic>(
            owner != nullptr ? owner->GetComponent<Engine::UI::ParticleGraphic>() : nullptr);
    }

    void ParticleSystemAdvanced::Refresh()
    {
        if (!m_Texture)
            return;
        Textures().emplace(m_Texture.get(), m_Texture);
        MaterialStorage& storage = DICTONARY()[m_Texture.get()];
        std::shared_ptr<Engine::Render::Material>* slot = nullptr;
        const char* shader = nullptr;
        if (m_Colorize)
        {
            // Colorize with add and plain add use the same shader, yet need separate slots because
            // only the first gets the blend integers set below.
            slot = m_BlendModeAdd ? &storage.m_ColorizeAdd : &storage.m_ColorizeNormal;
            shader = m_BlendModeAdd ? "DynamicMaterial/Tint/Additive" : "DynamicMaterial/Tint/Alpha";
        }
        else
        {
            slot = m_BlendModeAdd ? &storage.m_Add : &storage.m_Normal;
            shader = m_BlendModeAdd ? "DynamicMaterial/Tint/Additive" : "DynamicMaterial/Default/Alpha";
        }
        // If Create yields null the slot stays empty, so the next Refresh for it tries again; the
        // null is still passed to the targets.
        if (!*slot)
        {
            *slot = Engine::Render::Material::Create(shader);
            if (*slot)
            {
                (*slot)->SetTexture("_MainTex", m_Texture);
                if (m_Colorize && m_BlendModeAdd)
                {
                    (*slot)->SetInt("MySrcMode", 5);
                    (*slot)->SetInt("MyDstMode", 1);
                }
            }
        }
        if (auto* system = m_ParticleSystem.Get())
            system->SetSharedMaterial(*slot);
        if (auto* graphic = m_ParticleSystemUI.Get())
            graphic->SetMaterial(*slot);
    }

    void ParticleSystemAdvanced::OnEnable()
    {
        // Refresh assigns through the references that Init looks up, so this order is fixed.
        Init();
        Refresh();
    }

    void ParticleSystemAdvanced::OnDisable()
    {
        if (auto* system = m_ParticleSystem.Get())
            system->SetSharedMaterial(nullptr);
    }

    void ParticleSystemAdvanced::Update()
    {
        // Without a particle system there is nothing to wait for.
        if (m_AutoDestroy && m_ParticleSystem.Get() != nullptr && !m_ParticleSystem.Get()->IsAlive(true))
            Engine::Destroy(Owner());
    }

    void ParticleSystemAutoDestroy::Start()
    {
        // Looked up once; if no particle system is found here, Update never destroys the owner.
        ps = Engine::ObjectRef<Engine::Render::ParticleSystem>(
            Owner() != nullptr ? Owner()->GetComponent<Engine::Render::ParticleSystem>() : nullptr);
    }

    void ParticleSystemAutoDestroy::Update()
    {
        if (auto* system = ps.Get(); system != nullptr && !system->IsAlive(true))
            Engine::Destroy(Owner());
    }
} // namespace Korvel::Framework::Visuals::Particles
