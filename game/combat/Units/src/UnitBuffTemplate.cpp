/*
 * Turns a buff template into live buffs and into display text. The class reference string is
 * looked up in the buff registry to create a buff, which is handed this template. Templates are
 * compared and hashed by name, so two loaded copies of one template count as the same.
 */
#include "game/Units/UnitBuffTemplate.h"

#include "BuffTypeRegistry.h"

#include "engine/core/MathCs.h"
#include "engine/text/NumberFormat.h"

#include <functional>
#include <stdexcept>

namespace Scripts::Runtime::Units
{
    namespace
    {
        std::string Coloured(const std::string& text, Engine::Color color)
        {
            return "<color=" + ToHexString(color) + ">" + text + "</color>";
        }

        std::string Caption(const std::string& format, float value, Engine::Color color)
        {
            // A zero value skips formatting, so the text is used exactly as written.
            const std::string text = value != 0.0f ? Engine::Text::Format(format, {value}) : format;
            return Coloured(text, color);
        }
    } // namespace

    std::string ToHexString(Engine::Color color)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string text = "#";
        for (float channel : {color.r, color.g, color.b})
        {
            // Clamping keeps the value within 0 to 255, so two hex digits are enough. The fraction
            // is cut off: 0.5 gives 127.5, then 127, written as 7F. Alpha is not written.
            const int32_t value = Engine::MathCs::TruncToInt(Engine::MathCs::Clamp01(channel) * 255.0f);
            text += digits[(value >> 4) & 0xF];
            text += digits[value & 0xF];
        }
        return text;
    }

    bool SameTemplate(const UnitBuffTemplate* a, const UnitBuffTemplate* b)
    {
        if (a == b)
            return true;
        // The pointers differ here, so one null means the templates are not the same.
        if (a == nullptr || b == nullptr)
            return false;
        return a->Name == b->Name;
    }

    bool UnitBuffTemplate::Equals(const UnitBuffTemplate* other) const
    {
        return SameTemplate(this, other);
    }

    size_t UnitBuffTemplate::GetHashCode() const
    {
        // Hashes the same field that SameTemplate compares, so equal templates get equal hashes.
        return std::hash<std::string>{}(Name);
    }

    const Engine::TypeInfo* UnitBuffTemplate::BuffType() const
    {
        const auto entry = BuffTypeRegistry::Find(m_BuffTypeReference);
        // An unknown class name gives null here, while CreateBuff throws for it.
        return entry ? &entry.Type() : nullptr;
    }

    std::shared_ptr<IUnitBuff> UnitBuffTemplate::CreateBuff(int32_t duration, int32_t value, float chance)
    {
        const auto entry = BuffTypeRegistry::Find(m_BuffTypeReference);
        if (!entry)
            throw std::invalid_argument("The buff class reference '" + m_BuffTypeReference + "' of template '" + Name +
                                        "' names no buff class");
        return entry->Create(duration, value, chance, this);
    }

    std::string UnitBuffTemplate::GetCaption(float value) const
    {
        return Caption(m_Caption, value, Color);
    }

    std::string UnitBuffTemplate::GetShortCaption(float value) const
    {
        return Caption(m_ShortCaption, value, Color);
    }

    std::string UnitBuffTemplate::GetDescription(const IUnitBuff& instance) const
    {
        // The meaning of {0} depends on the value: with a nonzero value {0} is the value and {1}
        // the duration, but with zero {0} is the duration. The description has to be written for
        // the case its buffs use.
        if (instance.BuffValue() != 0)
            return Engine::Text::Format(m_Description, {instance.BuffValue(), instance.Duration()});
        return Engine::Text::Format(m_Description, {instance.Duration()});
    }
} // namespace Scripts::Runtime::Units
