#pragma once

#include "engine/assets/DataAsset.h"

#include <string>

namespace Engine
{
    // The text of a content file, as it is on disk.
    class TextAsset final : public DataAssetOf<TextAsset>
    {
    public:
        TextAsset() = default;
        TextAsset(std::string name, std::string text) : m_Text(std::move(text)) { SetName(std::move(name)); }

        const std::string& Text() const { return m_Text; }

    private:
        std::string m_Text;
    };
} // namespace Engine
