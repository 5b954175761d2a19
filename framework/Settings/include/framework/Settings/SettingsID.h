#pragma once

#include "engine/core/Object.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeNames.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/GuidExtensions.h"
#include "framework/Settings/ISettingsCollection.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>

namespace Korvel::Framework::Settings
{
    // The base of every reference to a settings record.
    class SettingsIDBase
    {
    public:
        virtual ~SettingsIDBase() = default;

        // True to resolve through the collection's flattened descendants instead of its
        // direct children.
        virtual bool UseNestedCollections() const { return false; }
        virtual Guid GetID() const = 0;
        virtual bool IsValid() = 0;
        // The collection in which the referenced record is a child; each concrete id class
        // names its own.
        virtual ISettingsCollection* GetCollection() const = 0;

        // True when the other is an id with the same GUID.
        virtual bool Equals(const SettingsIDBase* other) const { return other != nullptr && other->GetID() == GetID(); }
        virtual int32_t GetHashCode() const { return GetID().GetHashCode(); }

        // The equality operator of ids held by pointer: two absent ids are equal, an absent
        // and a present one are not, otherwise their GUIDs decide.
        static bool AreEqual(const SettingsIDBase* a, const SettingsIDBase* b)
        {
            if (a == nullptr || b == nullptr)
                return a == b;
            return a->GetID() == b->GetID();
        }

        friend bool operator==(const SettingsIDBase& a, const SettingsIDBase& b) { return a.GetID() == b.GetID(); }

    protected:
        SettingsIDBase() = default;
        SettingsIDBase(const SettingsIDBase&) = default;
        SettingsIDBase& operator=(const SettingsIDBase&) = default;
    };

    // A reference to a settings record by its short id, resolved in its collection on first
    // use and cached from then on. Only `I` is stored.
    template <typename TSetting> class SettingsID : public SettingsIDBase
    {
    public:
        // The short id of the referenced record; empty for none.
        std::string I;

        SettingsID() = default;
        explicit SettingsID(const Guid& guid) { SetGuid(guid); }

        void SetGuid(const Guid& guid)
        {
            m_Guid = guid;
            I = GuidExtensions::ToShortGuid(guid);
        }

        Guid GetID() const override { return m_Guid; }

        // The cached record; on a miss it resolves first (and may return null).
        TSetting* GetSettings()
        {
            if (m_CachedSetting == nullptr)
                CacheSettings();
            return m_CachedSetting;
        }

        template <typename TSpecificSetting> TSpecificSetting* GetSettings()
        {
            return dynamic_cast<TSpecificSetting*>(GetSettings());
        }

        bool IsValid() override { return !m_Guid.IsEmpty() && GetSettings() != nullptr; }

        // Looks the id up in its collection. A miss is logged and leaves the cache empty, so
        // the next read looks (and logs) again; an empty id resolves to nothing silently.
        void CacheSettings()
        {
            m_CachedSetting = nullptr;
            if (m_Guid.IsEmpty())
                return;
            const bool nested = UseNestedCollections();
            ISettingsCollection* collection = GetCollection();
            ISettingObject* found = nullptr;
            // A collection that is not there (settings not loaded) counts as a miss.
            if (collection != nullptr)
            {
                if (nested)
                {
                    if (auto* subChildren = dynamic_cast<ISubChildCollection*>(collection))
                        found = subChildren->GetSubChild(m_Guid);
                }
                else
                {
                    found = collection->GetChild(m_Guid);
                }
            }
            m_CachedSetting = dynamic_cast<TSetting*>(found);
            if (m_CachedSetting == nullptr)
            {
                ISettingsCollection* named = GetCollection();
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<SettingsID>().Error(
                    "Missing SettingsID {} in Collection {}", m_Guid.ToString(),
                    named != nullptr ? named->GetName() : std::string());
            }
        }

        // The record's name when it resolves to a live record, else the name of TSetting.
        std::string ToString()
        {
            const auto* object = dynamic_cast<const Engine::Object*>(GetSettings());
            if (object != nullptr && !object->IsDestroyed())
                return object->Name();
            return Engine::Reflect::TypeNames::Simple(typeid(TSetting));
        }

        bool Equals(const SettingsIDBase* other) const override
        {
            const auto* same = dynamic_cast<const SettingsID<TSetting>*>(other);
            return same != nullptr && same->GetID() == m_Guid;
        }

        bool Equals(const SettingsID<TSetting>* other) const { return other != nullptr && other->m_Guid == m_Guid; }

        int32_t GetHashCode() const override { return m_Guid.GetHashCode(); }

        // After the engine's reader: a non-empty `I` is decoded; an empty one leaves the id.
        // A malformed `I` throws and leaves the id as it was.
        void OnAfterDeserialize()
        {
            if (!I.empty())
                m_Guid = GuidExtensions::ToGuidFromShort(I);
        }

        void OnBeforeSerialize() {}

        // After the JSON reader: an empty `I` means no record.
        void JsonDeserialized() { m_Guid = I.empty() ? Guid::Empty : GuidExtensions::ToGuidFromShort(I); }

    private:
        TSetting* m_CachedSetting = nullptr;
        Guid m_Guid;
    };

    // The value-type reference: no cache and no collection; resolved through the context's
    // and the manager's typed lookups.
    template <typename TSetting> struct StructSettingsID
    {
        std::string I;

        StructSettingsID() = default;
        explicit StructSettingsID(const Guid& guid) : I(GuidExtensions::ToShortGuid(guid)), m_Guid(guid) {}

        Guid GetID() const { return m_Guid; }

        void OnAfterDeserialize()
        {
            if (!I.empty())
                m_Guid = GuidExtensions::ToGuidFromShort(I);
        }

        void JsonDeserialized() { m_Guid = I.empty() ? Guid::Empty : GuidExtensions::ToGuidFromShort(I); }

        bool Equals(const StructSettingsID& other) const { return m_Guid == other.m_Guid; }
        int32_t GetHashCode() const { return m_Guid.GetHashCode(); }
        friend bool operator==(const StructSettingsID& a, const StructSettingsID& b) { return a.Equals(b); }

    private:
        Guid m_Guid;
    };

    namespace detail
    {
        template <typename T> struct IsStructSettingsID : std::false_type
        {
        };
        template <typename T> struct IsStructSettingsID<StructSettingsID<T>> : std::true_type
        {
        };

        template <typename T>
        concept StoredSettingsId = std::derived_from<T, SettingsIDBase> || IsStructSettingsID<T>::value;
    } // namespace detail
} // namespace Korvel::Framework::Settings

// In JSON an id is its short text, written as {"I": "..."} like any record with the one
// field; a plain string is read too. Reading runs the JSON callback, so a malformed id is a
// format error at the id's place.
// (Defined inside the namespace: GCC 12 loses the namespace's names in a constrained partial
// specialization declared by its qualified name when another one comes before it.)
namespace Engine::Reflect
{
    template <typename T>
    requires Korvel::Framework::Settings::detail::StoredSettingsId<T>
    struct JsonConverter<T>
    {
        static void Write(const T& id, Json::Any& out)
        {
            out = Json::Any::object();
            out["I"] = id.I;
        }

        static void Read(const Json::Any& in, T& id)
        {
            const Json::Any* text = &in;
            if (in.is_object())
            {
                auto found = in.find("I");
                if (found == in.end())
                    throw FormatError("", "a settings id needs its short text in \"I\"");
                text = &*found;
            }
            if (text->is_null())
                id.I.clear();
            else if (text->is_string())
                id.I = text->template get<std::string>();
            else
                throw FormatError("", "a settings id is a short id text");
            try
            {
                id.JsonDeserialized();
            }
            catch (const std::exception& error)
            {
                throw FormatError("", error.what());
            }
        }
    };
} // namespace Engine::Reflect
