#include "framework/Commands/HashString.h"

#include "framework/Core/Helpers/StringHelper.h"

#include <utility>

namespace Korvel
{
    HashString::HashString() : HashString(std::string()) {}

    HashString::HashString(std::string stringValue)
        : m_StringValue(std::move(stringValue)), m_Hash(GetDeterministicHashCode(m_StringValue))
    {
    }

    int32_t HashString::GetDeterministicHashCode(std::string_view text)
    {
        return Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(text);
    }
} // namespace Korvel
