/*
 * Finds a media file by its relative path in an ordered list of roots, where the first root that
 * has a regular file there wins, and derives a content type from the extension alone.
 */
#include "media_library.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace kinu::demo {

MediaLibrary::MediaLibrary(std::vector<std::filesystem::path> roots)
    : roots_(std::move(roots)) {}

std::optional<std::filesystem::path> MediaLibrary::resolve(std::string_view relativePath) const {
    const std::filesystem::path relative(relativePath);
    // Joining an absolute path to a root would drop the root, so it is refused before the search.
    if (relativePath.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    // Whole components are compared: "a/../b.mp4" is refused even though it would stay inside,
    // while "a..b.mp4" passes.
    for (const auto &part : relative) {
        if (part == ".." || part == ".") {
            return std::nullopt;
        }
    }
    for (const auto &root : roots_) {
        std::error_code error;
        const auto candidate = root / relative;
        // The error_code overload does not throw when the lookup fails; the search goes on with
        // the next root.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::string MediaLibrary::contentType(const std::filesystem::path &file) {
    static const std::map<std::string, std::string> types = {
        {".mp4", "video/mp4"},  {".mp3", "audio/mpeg"},  {".png", "image/png"},
        {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".json", "application/json"},
    };
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto it = types.find(extension);
    return it == types.end() ? "application/octet-stream" : it->second;
}

} // namespace kinu::demo
