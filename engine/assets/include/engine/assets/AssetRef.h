#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Transient.h"
#include "engine/reflect/JsonFwd.h"

#include <concepts>
#include <memory>
#include <string>

namespace Engine
{
    // A designer-set reference to an asset by address or GUID (and an optional
    // sub-object name), with the one load it may own: LoadAssetAsync starts it,
    // OperationHandle() shows it, ReleaseAsset() gives it back. Copies (such as clones of
    // a template) share the key but not the load.
    class AssetRef
    {
    public:
        AssetRef() = default;
        explicit AssetRef(std::string key, std::string subObjectName = {})
            : m_Key(std::move(key)), m_SubObjectName(std::move(subObjectName))
        {
        }
        virtual ~AssetRef() = default;
        AssetRef(const AssetRef& other) : m_Key(other.m_Key), m_SubObjectName(other.m_SubObjectName) {}
        AssetRef& operator=(const AssetRef& other)
        {
            m_Key = other.m_Key;
            m_SubObjectName = other.m_SubObjectName;
            return *this;
        }

        const std::string& Key() const { return m_Key; }
        const std::string& SubObjectName() const { return m_SubObjectName; }
        // The key is not empty and the current catalogue knows it.
        bool IsValidKey() const;

        // The reference's own load; when it has one already, that one (with a warning).
        template <typename T = Object> AssetOp<T> LoadAssetAsync()
        {
            if (HasOperation())
            {
                WarnLoadedTwice();
                return AssetOp<T>(m_Operation->State());
            }
            AssetOp<T> op = Catalog::Current().LoadAsync<T>(m_Key);
            *m_Operation = op;
            return op;
        }

        bool HasOperation() const { return m_Operation->IsValid(); }
        const AssetOpBase& OperationHandle() const { return *m_Operation; }
        // The asset its load produced; null before that or after a failure.
        std::shared_ptr<Object> Asset() const { return m_Operation->ResultObject(); }
        // Releases the reference's load through the catalogue and forgets it.
        void ReleaseAsset();

        // Expires when this reference goes away, so a load in flight can tell.
        std::weak_ptr<const void> Liveness() const { return m_Alive; }

    private:
        void WarnLoadedTwice() const;

        std::string m_Key;
        std::string m_SubObjectName;
        Transient<AssetOpBase> m_Operation;
        std::shared_ptr<const int> m_Alive = std::make_shared<const int>(0);
    };

    namespace detail
    {
        void WriteAssetRef(const AssetRef& reference, Reflect::Json::Any& out);
        // Throws Reflect::FormatError for another shape.
        void ReadAssetRef(const Reflect::Json::Any& in, AssetRef& reference);
    } // namespace detail
} // namespace Engine

// In designer files a reference is its address (or GUID) as a text, or, with a sub-object,
// {"Key": "...", "SubObjectName": "..."}; null or an empty text is no reference. Reading
// replaces the key and the sub-object name only.
// (Inside the namespace: GCC 12 loses the namespace's names in a constrained partial
// specialization declared by its qualified name when another one comes before it.)
namespace Engine::Reflect
{
    template <typename T>
    requires std::derived_from<T, Engine::AssetRef>
    struct JsonConverter<T>
    {
        static void Write(const T& reference, Json::Any& out) { Engine::detail::WriteAssetRef(reference, out); }
        static void Read(const Json::Any& in, T& reference) { Engine::detail::ReadAssetRef(in, reference); }
    };
} // namespace Engine::Reflect
