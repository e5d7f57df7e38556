#include "services/save/save_migration.h"

namespace emberlore {

void SaveMigration::EnsureUpToDate() {}

}  // namespace emberlore
