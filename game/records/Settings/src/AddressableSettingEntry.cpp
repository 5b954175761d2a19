/*
 * Stands in the settings tree for a setting kept in its own asset, and loads that asset on first
 * use. Initialize just stores the context; Setting loads, initializes and caches the record;
 * DeInitialize drops it again. The id is held twice, as m_Id for code and as short text in m_Guid
 * for storage, and the serialization hooks and the JSON converter derive one from the other.
 */
#include "game/Settings/AddressableSettingEntry.h"

#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"
#include "framework/Settings/GuidExtensions.h"
#include "framework/Settings/SettingObject.h"

#include <stdexcept>

namespace Scripts::Runtime::Settings
{
    using namespace Korvel::Framework::Settings;

    AddressableSettingEntry::AddressableSettingEntry(std::string name, const Guid& guid, Engine::AssetRef reference)
        : m_Name(std::move(name)), m_Guid(GuidExtensions::ToShortGuid(guid)), m_Reference(std::move(reference)),
          m_Id(guid)
    {
    }

    ISettingObject* AddressableSettingEntry::Setting()
    {
        // An empty key means there is nothing to load, so the result is null; a cached record is
        // returned without touching the reference.
        if (m_SettingObject != nullptr || m_Reference.Key().empty())
            return m_SettingObject.get();
        std::shared_ptr<Engine::Object> asset = m_Reference.Asset();
        if (asset == nullptr)
        {
            // A load already started on this reference is joined instead of starting a second one.
            // Either way the caller blocks until it ends.
            const Engine::AssetOp<Engine::Object> load =
                m_Reference.HasOperation() ? Engine::AssetOp<Engine::Object>(m_Reference.OperationHandle().State())
                                           : m_Reference.LoadAssetAsync<Engine::Object>();
            asset = load.WaitForCompletion();
        }
        auto record = std::dynamic_pointer_cast<ISettingObject>(asset);
        // A null asset or one of another type ends here with nothing cached, so the next call
        // tries again.
        if (record == nullptr)
            return nullptr;
        // The catalogue reads the record's fields but knows nothing of its short id.
        if (auto* setting = dynamic_cast<SettingObject*>(record.get()))
            setting->CompleteDeserialization();
        record->Initialize(m_Name, m_Context);
        // Cached only once Initialize has returned; if that throws, the entry stays unresolved.
        m_SettingObject = std::move(record);
        return m_SettingObject.get();
    }

    void AddressableSettingEntry::SetName(std::string name)
    {
        // Stored first, because Setting may load the record right now and initializes it with
        // m_Name.
        m_Name = std::move(name);
        if (ISettingObject* record = Setting())
            record->SetName(m_Name);
    }

    void AddressableSettingEntry::SetGuid(const Guid& guid, std::string text)
    {
        (void)guid;
        (void)text;
        throw std::logic_error("The method or operation is not implemented.");
    }

    void AddressableSettingEntry::Initialize(std::string parentName, SettingContext* settingContext)
    {
        (void)parentName;
        // Has to run before the first Setting call, which passes this context on to the record.
        m_Context = settingContext;
    }

    void AddressableSettingEntry::DeInitialize()
    {
        if (m_SettingObject != nullptr)
        {
            // The record shuts down while its asset is still held. An entry that was not resolved
            // skips both steps.
            m_SettingObject->DeInitialize();
            m_Reference.ReleaseAsset();
        }
        m_SettingObject.reset();
        m_Context = nullptr;
    }

    void AddressableSettingEntry::OnBeforeSerialize()
    {
        m_Guid = GuidExtensions::ToShortGuid(m_Id);
    }

    void AddressableSettingEntry::OnAfterDeserialize()
    {
        // Blank text stands for the empty id and is not parsed.
        const bool blank = m_Guid.find_first_not_of(" \t\r\n") == std::string::npos;
        m_Id = blank ? Guid::Empty : GuidExtensions::ToGuidFromShort(m_Guid);
    }
} // namespace Scripts::Runtime::Settings

namespace Engine::Reflect
{
    using Scripts::Runtime::Settings::AddressableSettingEntry;

    void JsonConverter<AddressableSettingEntry>::Write(const AddressableSettingEntry& entry, Json::Any& out)
    {
        out = Json::Any::object();
        out["m_Name"] = entry.m_Name;
        // Taken from m_Id, since a const entry cannot refresh m_Guid through OnBeforeSerialize.
        out["m_Guid"] = Korvel::Framework::Settings::GuidExtensions::ToShortGuid(entry.m_Id);
        out["m_Reference"] = entry.m_Reference.Key();
    }

    void JsonConverter<AddressableSettingEntry>::Read(const Json::Any& in, AddressableSettingEntry& entry)
    {
        if (!in.is_object())
            throw FormatError("", "an entry is an object with \"m_Name\", \"m_Guid\" and \"m_Reference\"");
        auto text = [&in](const char* key) -> std::string
        {
            auto found = in.find(key);
            // An absent or null member reads as empty text, so a missing "m_Guid" gives
            // Guid::Empty.
            if (found == in.end() || found->is_null())
                return {};
            if (!found->is_string())
                throw FormatError("", std::string(key) + ": expected a string");
            return found->get<std::string>();
        };
        entry.m_Name = text("m_Name");
        entry.m_Guid = text("m_Guid");
        entry.m_Reference = Engine::AssetRef(text("m_Reference"));
        try
        {
            entry.OnAfterDeserialize();
        }
        catch (const std::exception& error)
        {
            throw FormatError("", std::string("m_Guid: ") + error.what());
        }
    }
} // namespace Engine::Reflect
