/*
 * Checks and releases the catalogue load behind an asset reference, and converts references to and
 * from JSON. ReadAssetRef accepts both shapes that WriteAssetRef produces, so the two have to
 * change together.
 */
#include "engine/assets/AssetRef.h"

#include "engine/log/Log.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/Runtime.h"

namespace Engine
{
    bool AssetRef::IsValidKey() const
    {
        // Tested here because Catalog::Current() throws without a runtime.
        if (m_Key.empty() || Runtime::Current() == nullptr)
            return false;
        return Catalog::Current().Contains(m_Key);
    }

    void AssetRef::ReleaseAsset()
    {
        // The operation is dereferenced below, so a reference without one returns first.
        if (!HasOperation())
            return;
        // While the runtime shuts down its catalogue is gone, and so is every user count.
        if (Runtime* runtime = Runtime::Current())
            if (Catalog* catalog = runtime->FindExtension<Catalog>())
                catalog->Release(*m_Operation);
        *m_Operation = AssetOpBase();
    }

    void AssetRef::WarnLoadedTwice() const
    {
        Log::Get("Engine.AssetRef")
            .Warning("The asset reference '{}' already has a load; that one is returned.", m_Key);
    }

    namespace detail
    {
        void WriteAssetRef(const AssetRef& reference, Reflect::Json::Any& out)
        {
            // Without a sub-object the reference is just its address, "ui/Hero"; with one it is
            // {"Key": "ui/Atlas", "SubObjectName": "Star"}.
            if (reference.SubObjectName().empty())
            {
                out = reference.Key();
                return;
            }
            out = Reflect::Json::Any::object();
            out["Key"] = reference.Key();
            out["SubObjectName"] = reference.SubObjectName();
        }

        void ReadAssetRef(const Reflect::Json::Any& in, AssetRef& reference)
        {
            const auto text = [](const Reflect::Json::Any& value, const char* what)
            {
                // Null counts as an empty text, so a null reference, or a null member of the
                // object form, is read as empty and not refused.
                if (value.is_null())
                    return std::string();
                if (!value.is_string())
                    throw Reflect::FormatError("", std::string(what) + " of an asset reference is a text");
                return value.get<std::string>();
            };
            if (in.is_object())
            {
                // Either member may be absent and is then read as empty; other members are
                // ignored.
                const auto key = in.find("Key");
                const auto sub = in.find("SubObjectName");
                reference = AssetRef(key == in.end() ? std::string() : text(*key, "the key"),
                                     sub == in.end() ? std::string() : text(*sub, "the sub-object name"));
                return;
            }
            if (!in.is_null() && !in.is_string())
                throw Reflect::FormatError("", "an asset reference is an address text or {\"Key\", \"SubObjectName\"}");
            reference = AssetRef(text(in, "the key"));
        }
    } // namespace detail
} // namespace Engine
