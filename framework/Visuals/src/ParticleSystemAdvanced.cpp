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
        if (!_Texture)
            return;
        Textures().emplace(_Texture.get(), _Texture);
        MaterialStorage& storage = DICTONARY()[_Texture.get()];
        std::shared_ptr<Engine::Render::Material>* slot = nullptr;
        const char* shader = nullptr;
        if (_Colorize)
        {
            slot = _BlendModeAdd ? &storage._ColorizeAdd : &storage._ColorizeNormal;
            shader = _BlendModeAdd ? "DynamicMaterial/Tint/Additive" : "DynamicMaterial/Tint/Alpha";
        }
        else
        {
            slot = _BlendModeAdd ? &storage._Add : &storage._Normal;
            shader = _BlendModeAdd ? "DynamicMaterial/Tint/Additive" : "DynamicMaterial/Default/Alpha";
        }
        if (!*slot)
        {
            *slot = Engine::Render::Material::Create(shader);
            if (*slot)
            {
                (*slot)->SetTexture("_MainTex", _Texture);
                if (_Colorize && _BlendModeAdd)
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
        if (_AutoDestroy && m_ParticleSystem.Get() != nullptr && !m_ParticleSystem.Get()->IsAlive(true))
            Engine::Destroy(Owner());
    }

    void ParticleSystemAutoDestroy::Start()
    {
        ps = Engine::ObjectRef<Engine::Render::ParticleSystem>(
            Owner() != nullptr ? Owner()->GetComponent<Engine::Render::ParticleSystem>() : nullptr);
    }

    void ParticleSystemAutoDestroy::Update()
    {
        if (auto* system = ps.Get(); system != nullptr && !system->IsAlive(true))
            Engine::Destroy(Owner());
    }
} // namespace Korvel::Framework::Visuals::Particles
