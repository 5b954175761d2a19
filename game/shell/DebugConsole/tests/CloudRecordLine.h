#pragma once

#include <string>

namespace DebugConsoleTesting
{
    // One line of the override list: a cloud profile record with the profile id and the data.
    inline std::string Record(const std::string& id, const std::string& data)
    {
        return R"({"c":3,"id":")" + id + R"(","kvid":"k","d":")" + data +
               R"(","t":0,"p":1,"sn":0,"snp":0,"snid":"","gi":"","v":2})";
    }
} // namespace DebugConsoleTesting
