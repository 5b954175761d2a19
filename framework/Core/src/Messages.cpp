/*
 * Owns the process-wide table of signals, built on first use. ClearAll empties the signals but
 * keeps them in the table, while Reset destroys them.
 */
#include "framework/Core/Messages.h"

#include "engine/core/TypeInfo.h"
#include "framework/Core/Helpers/StringHelper.h"

namespace Korvel::Framework::Core
{
    Channel::Channel(std::string_view id) : m_Hash(Helpers::StringHelper::GetDeterministicHashCode(id)) {}

    std::string Channel::ToString() const
    {
        return Engine::DemangledName(typeid(*this));
    }

    std::unordered_map<int32_t, std::unique_ptr<BaseSignal>>& Messages::Map()
    {
        static std::unordered_map<int32_t, std::unique_ptr<BaseSignal>> messages;
        return messages;
    }

    void Messages::ClearAll()
    {
        // Order does not matter: no callback runs here.
        for (auto& [key, signal] : Map())
            signal->RemoveListenerAll();
    }

    void Messages::Reset()
    {
        // A reference or pointer to a signal held in the map dangles after this.
        Map().clear();
    }
} // namespace Korvel::Framework::Core
