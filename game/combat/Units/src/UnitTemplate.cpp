/*
 * Gives a unit template an id hashed from its name, and lets a stack hold, swap and copy such
 * templates.
 */
#include "game/Units/UnitTemplate.h"

#include "game/Units/UnitStack.h"

#include <stdexcept>

namespace Scripts::Runtime::Units
{
    int32_t StableNameHash(const std::string& text)
    {
        // This is 32-bit FNV-1a; the unsigned product wraps modulo 2^32 by design.
        uint32_t hash = 2166136261u;
        // Unsigned bytes matter: a signed char above 127 would be sign-extended and change the
        // upper bits.
        for (unsigned char c : text)
        {
            hash ^= c;
            hash *= 16777619u;
        }
        return static_cast<int32_t>(hash);
    }

    // Hashes the member, as the parameter has been moved from; m_Name must therefore be declared
    // before m_Id.
    UnitTemplate::UnitTemplate(std::string name) : m_Name(std::move(name)), m_Id(StableNameHash(m_Name)) {}

    UnitStack::UnitStack(std::shared_ptr<Units::UnitTemplate> unitTemplate, int count)
        : m_UnitTemplate(std::move(unitTemplate)), m_Count(count)
    {
    }

    void UnitStack::SetUnitTemplate(std::shared_ptr<IUnitTemplate> value)
    {
        if (value == nullptr)
        {
            m_UnitTemplate = nullptr;
            return;
        }
        // Cast before assigning, so a refused template throws and leaves the old one in place.
        auto unitTemplate = std::dynamic_pointer_cast<Units::UnitTemplate>(value);
        if (unitTemplate == nullptr)
            throw std::invalid_argument("A unit stack takes only a UnitTemplate");
        m_UnitTemplate = std::move(unitTemplate);
    }

    std::shared_ptr<IUnitStack> UnitStack::Clone() const
    {
        // The template is shared, not copied, and just the count goes along with it.
        return std::make_shared<UnitStack>(m_UnitTemplate, m_Count);
    }
} // namespace Scripts::Runtime::Units
