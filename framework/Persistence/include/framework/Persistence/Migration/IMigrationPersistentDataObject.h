#pragma once

#include "framework/Persistence/IPersistentObject.h"

#include <string>

namespace Korvel::Framework::Persistence::Migration
{
    // An object whose data used to live under another key, possibly in another shape.
    template <typename T, typename TMigration>
    class IMigrationPersistentDataObject : public virtual IPersistentDataObject<T>
    {
    public:
        // The key an older version stored the value under.
        virtual std::string MigrationKey() const = 0;
        // A value read from the old key in its old shape; turning it into a T is the
        // object's business.
        virtual void OnMigratedLoaded(TMigration data) = 0;
    };
} // namespace Korvel::Framework::Persistence::Migration
