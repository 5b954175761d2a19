/*
 * Builds a unit type from its id, its two flags and the label and icon references made from
 * strings.
 */
#include "game/Units/UnitType.h"

namespace Scripts::Runtime::Units
{
    UnitType::UnitType(std::string id, bool ranged, bool flying, const std::string& label, const std::string& icon)
        : m_ID(std::move(id)), Ranged(ranged), Flying(flying)
    {
        Label = Korvel::Framework::Core::Localization::TextReference::Create(label);
        IconReference = Engine::AssetRef(icon);
    }
} // namespace Scripts::Runtime::Units
