#include "framework/core/resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace Resources {
namespace {
constexpr const char* kExtensions[] = {"", ".json", ".txt"};

fs::path& AssetsRoot() {
  static fs::path root = LUMBREL_SOURCE_ASSETS;
  return root;
}
fs::path& OverlayRoot() {
  static fs::path root;
  return root;
}

std::optional<fs::path> Locate(const std::string& name) {
  // Names are relative and stay inside their root.
  fs::path rel = fs::path(name).lexically_normal();
  if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") return std::nullopt;
  std::error_code ec;
  for (const fs::path* root : {&OverlayRoot(), &AssetsRoot()}) {
    if (root->empty()) continue;
    for (const char* ext : kExtensions) {
      fs::path candidate = *root / rel;
      candidate += ext;
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> LoadText(const std::string& name) {
  std::optional<fs::path> path = Locate(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Exists(const std::string& name) { return Locate(name).has_value(); }

const fs::path& AssetsRootDir() { return AssetsRoot(); }

void SetAssetsRoot(fs::path root) { AssetsRoot() = std::move(root); }
void SetOverlay(fs::path overlay) { OverlayRoot() = std::move(overlay); }
const fs::path& Overlay() { return OverlayRoot(); }

}  // namespace Resources
