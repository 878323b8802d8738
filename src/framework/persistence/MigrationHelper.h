#pragma once

#include <string>

namespace Zelkra {
class IPersistentRecordOwner;
class IPersistentService;
} // namespace Zelkra

/// For reading the saves of older versions.
namespace Dorevi::MigrationHelper {

/// Moves a record, plain or enciphered, from an older key to the object's own. Tells whether there was one to move.
bool TryToLoadOldDataKey(Zelkra::IPersistentRecordOwner& dataObject, const std::string& oldMigrationKey,
                         Zelkra::IPersistentService& persistenceService);

} // namespace Dorevi::MigrationHelper
