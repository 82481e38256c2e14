#pragma once
// Puts the local stand-ins behind the service layer and connects what the
// framework reports (analytics, sounds) to it. Shared by the game's main and
// the test driver, so both run the same services.
#include <filesystem>

namespace app {

// Before the boot: the stand-ins' files live in the data folder.
void WireServices(const std::filesystem::path& dataDir);
// Once the boot scene exists: sounds go to the journal too.
void WireAudioJournal();

}  // namespace app
