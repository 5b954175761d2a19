#pragma once

namespace Korvel::Framework::Components::FlexibleUI
{
    enum class ButtonType
    {
        Default,
        Confirm,
        Decline,
        Text,
        Icon,
        IconAndText,
    };

    const char* ButtonTypeName(ButtonType type);
} // namespace Korvel::Framework::Components::FlexibleUI
