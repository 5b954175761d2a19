#pragma once

#include "engine/core/Color.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"
#include "game/Units/CombatTypes.h"
#include "game/Units/UnitStatType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Units
{

    // The designer record of one kind of buff: which buff class it makes and how the
    // battle screen shows it. Two templates are the same kind when their names are equal.
    class UnitBuffTemplate
    {
    public:
        // The asset's name; the identity of the kind.
        std::string Name;

        // Saved adventure perks find their template again by it.
        int32_t Id = 0;
        // Caption format; {0} is the value.
        std::string m_Caption;
        // Short caption format, plain text; {0} is the value.
        std::string m_ShortCaption;
        // The name of the buff class CreateBuff makes ("StunDebuff", "AttackBuff", ...).
        std::string m_BuffTypeReference;
        UnitStatType ModifyStatType = UnitStatType::Health;
        Engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
        std::shared_ptr<Engine::Render::Sprite> Icon;
        std::shared_ptr<Engine::Render::Sprite> MiniIcon;
        std::shared_ptr<Engine::Render::Sprite> TextReplacementIcon;
        // Description format: {0} the value and {1} the duration, or {0} the duration
        // for a buff without a value.
        std::string m_Description;
        bool IsValueBased = true;

        Engine::Color BuffColor() const { return Color; }
        const std::shared_ptr<Engine::Render::Sprite>& BuffIcon() const { return Icon; }

        // True when T is the template's buff class or derives from it.
        template <typename T> bool Is() const
        {
            const Engine::TypeInfo* type = BuffType();
            return type != nullptr && Engine::TypeInfo::Of<T>().IsA(*type);
        }

        // A new buff of the template's class made with (duration, value, chance, this).
        // Creators pass -1 as chance unless the class rolls. A class reference that names
        // no buff class fails with std::invalid_argument.
        std::shared_ptr<IUnitBuff> CreateBuff(int32_t duration, int32_t value, float chance);

        // The caption in the template's colour, formatted with the value unless it is 0.
        std::string GetCaption(float value) const;
        std::string GetShortCaption(float value) const;
        std::string GetDescription(const IUnitBuff& instance) const;

        // Equality by name; none equals only none.
        bool Equals(const UnitBuffTemplate* other) const;
        size_t GetHashCode() const;

    private:
        const Engine::TypeInfo* BuffType() const;

        // A template written inside a designer file (a spell's buff); its sprites come with the
        // sprite sheet and are not read.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UnitBuffTemplate>("UnitBuffTemplate")
                .Field("Name", &UnitBuffTemplate::Name)
                .Field("Id", &UnitBuffTemplate::Id)
                .Field("m_Caption", &UnitBuffTemplate::m_Caption)
                .Field("m_ShortCaption", &UnitBuffTemplate::m_ShortCaption)
                .Field("m_BuffTypeReference", &UnitBuffTemplate::m_BuffTypeReference)
                .Field("ModifyStatType", &UnitBuffTemplate::ModifyStatType)
                .Field("Color", &UnitBuffTemplate::Color)
                .Field("m_Description", &UnitBuffTemplate::m_Description)
                .Field("IsValueBased", &UnitBuffTemplate::IsValueBased);
        }
    };

    // Template equality for references that may be none.
    bool SameTemplate(const UnitBuffTemplate* a, const UnitBuffTemplate* b);

    // "#" and two upper-case hexadecimal digits each for red, green and blue.
    std::string ToHexString(Engine::Color color);
} // namespace Scripts::Runtime::Units
