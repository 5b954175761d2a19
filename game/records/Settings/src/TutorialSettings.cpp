/*
 * Gives tutorial definitions an id when they have none and lets a tutorial be found by name.
 * OnLoaded builds the name lookup from the collection's children, and GetChild reads only that
 * lookup, so OnLoaded has to run first.
 */
#include "game/Settings/TutorialSettings.h"

#include "framework/Settings/Guid.h"
#include "framework/Settings/GuidExtensions.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Scripts::Runtime::Tutorials
{
    void ZelvanTutorialDefinition::OnAfterDeserialize()
    {
        const bool blank = std::all_of(ID.begin(), ID.end(), [](unsigned char c) { return std::isspace(c) != 0; });
        // all_of is true for an empty range, so an empty ID gets a new one just as an ID of spaces
        // does.
        if (blank)
            ID = Korvel::Framework::Settings::GuidExtensions::ToShortGuid(Korvel::Framework::Settings::Guid::NewGuid());
        // Runs last, so the base class already sees the filled ID.
        TutorialDefinition::OnAfterDeserialize();
    }
} // namespace Scripts::Runtime::Tutorials

namespace Scripts::Runtime::Settings
{
    std::shared_ptr<const Tutorials::ZelvanTutorialDefinition> TutorialSettings::GetChild(
        const std::string& childName) const
    {
        const auto found = m_NameLookup.find(childName);
        if (found == m_NameLookup.end())
            throw std::invalid_argument("No such child: " + childName);
        return found->second;
    }

    void TutorialSettings::OnLoaded()
    {
        SettingsCollection::OnLoaded();
        m_NameLookup.clear();
        for (const auto& [guid, child] : m_Children)
        {
            (void)guid;
            auto definition = std::dynamic_pointer_cast<const Tutorials::ZelvanTutorialDefinition>(child);
            // Children of other classes are left out of the lookup rather than rejected.
            if (definition == nullptr)
                continue;
            const std::string name = definition->GetName();
            // emplace reports false when the name is taken. Two definitions of one name stop the
            // load, since GetChild could return only one of them.
            if (!m_NameLookup.emplace(name, definition).second)
                throw std::invalid_argument("Duplicate tutorial name: " + name);
        }
    }
} // namespace Scripts::Runtime::Settings
