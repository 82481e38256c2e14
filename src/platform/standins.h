#pragma once
// Starts the local stand-ins: their files in the data folder, fresh objects
// in every port, and the driver's "journal", "remote" and "outcome" commands.
#include <filesystem>

namespace platform {

void StartStandIns(const std::filesystem::path& dataDir);

}  // namespace platform
