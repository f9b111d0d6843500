#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinu::demo {

// The media files under /media/, looked up in a list of root folders (the
// committed media first, then media generated at build time).
class MediaLibrary {
public:
    explicit MediaLibrary(std::vector<std::filesystem::path> roots);

    // The file for a path relative to /media/, or none when no root has it or
    // when the path tries to leave the roots.
    std::optional<std::filesystem::path> resolve(std::string_view relativePath) const;

    static std::string contentType(const std::filesystem::path &file);

private:
    std::vector<std::filesystem::path> roots_;
};

} // namespace kinu::demo
