/*
 * Reads the text under an older key and passes it to MoveOlderRecord, with a callback through
 * which the object takes that text unchanged.
 */
#include "framework/persistence/MigrationHelper.h"

#include "framework/logging/Logging.h"
#include "framework/persistence/ObjectDefinitions.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi::MigrationHelper {

static const Logger s_Log = LoggingConfiguration::GetLogger("Dorevi.MigrationHelper");

bool TryToLoadOldDataKey(IPersistentRecordOwner& dataObject, const std::string& oldMigrationKey,
                         IPersistentService& persistenceService) {
    // Asked first, since a missing key and an empty record both read as empty text.
    if (!persistenceService.HasKey(oldMigrationKey)) {
        return false;
    }
    const std::string text = persistenceService.GetData(oldMigrationKey);
    const auto takePlain = [&] { return dataObject.TakeStoredText(text); };
    if (MoveOlderRecord(persistenceService, dataObject, oldMigrationKey, text, takePlain)) {
        return true;
    }
    // A failed move returns false just as a missing key does; this line tells them apart.
    s_Log.Debug("Not able to load data for migration of {0} {1}", TypeName(typeid(dataObject)), oldMigrationKey);
    return false;
}

} // namespace Dorevi::MigrationHelper
