#include "platform/standins.h"

#include "platform/journal.h"
#include "platform/outcomes.h"
#include "platform/ports.h"
#include "platform/standin_files.h"

namespace platform {

void StartStandIns(const std::filesystem::path& dataDir) {
  StandInFiles::SetFolder(dataDir);
  Ports::ResetToStandIns();
  Journal::Get().Register();
  Outcomes::Get().Register();
}

}  // namespace platform
