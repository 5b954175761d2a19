#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "framework/Interfaces/IIdentificable.h"
#include "framework/ObjectPooling/PrefabPool.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Effects
{
    // A floating text over the battle grid (damage, heal), recycled by TextInfoPrefabPool.
    class TextEffect : public Engine::Behaviour<TextEffect>, public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> m_Text;

        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }

        // Of m_Text; empty and white without one.
        std::string text() const;
        void setText(std::string value);
        Engine::Color color() const;
        void setColor(Engine::Color value);
        Engine::UI::Text* Text() const { return m_Text.Get(); }

    private:
        int32_t m_Id = 0;
    };

    // Hands back every text empty and in the colour of the first template's text.
    class TextInfoPrefabPool
        : public Engine::Behaviour<TextInfoPrefabPool, Korvel::Framework::Core::ObjectPooling::PrefabPool<TextEffect>>
    {
    public:
        TextEffect* GetEffect(TextEffect* prefab, Engine::Transform* parent)
        {
            return PrefabPool::GetEffect(prefab, parent);
        }

    protected:
        void ResetInstance(TextEffect* instance) override;
    };
} // namespace Scripts::Runtime::Effects
