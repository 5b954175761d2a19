#pragma once

#include <string>
#include <string_view>

namespace Korvel::Framework::Core::Localization
{
    // A table of texts by key (a data asset); the game's localisation table derives from it.
    class TextResource
    {
    public:
        virtual ~TextResource() = default;

        // The asset's object name.
        const std::string& Name() const { return m_Name; }
        void SetName(std::string name) { m_Name = std::move(name); }

        virtual std::string GetByKey(std::string_view key) const = 0;

    private:
        std::string m_Name;
    };
} // namespace Korvel::Framework::Core::Localization
