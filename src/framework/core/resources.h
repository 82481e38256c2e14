#pragma once
// Text resources packed with the game ("Levels/Release/level_5",
// "Config/FishConfig", "BuildSettings"), read from the assets folder. An
// overlay folder, when set, is looked at first: tests and the driver put
// their own files there.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Resources {

// Tried as it stands, then with ".json" and ".txt", in every root in order.
std::optional<std::string> LoadText(const std::string& name);
bool Exists(const std::string& name);

// The packed assets folder; the overlay, empty for none.
void SetAssetsRoot(std::filesystem::path root);
const std::filesystem::path& AssetsRootDir();
void SetOverlay(std::filesystem::path overlay);
const std::filesystem::path& Overlay();

}  // namespace Resources
