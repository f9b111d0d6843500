// Media is served with byte ranges, as video players and the module's video
// cache ask for it, and every byte sent is counted.
#include "backend_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kinu::demo::testing {
namespace {

// Opened as binary so that the bytes stay unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

constexpr const char *kClip = "/media/assessments/ankle_dorsiflexion.mp4";

// Compares each answer with the same slice of the file on disk, headers included.
TEST_F(BackendTest, RangeRequestsGetExactlyTheBytesAsked) {
    const std::string file =
        readFile(backend->options().mediaDir + "/assessments/ankle_dorsiflexion.mp4");
    const size_t size = file.size();
    // The ranges below reach offset 1000 and the last 500 bytes, so the file must be long enough
    // to contain them.
    ASSERT_GT(size, 2000u);
    // Appended, not joined to a literal: g++ 12 warns falsely (-Wrestrict) on
    // a one-character literal joined to a temporary text in optimised builds.
    const std::string total = std::string(1, '/').append(std::to_string(size));

    // first and length describe the slice expected as the body; a 416 has length 0 and so an empty
    // body.
    struct Case {
        std::string range;
        int status;
        size_t first;
        size_t length;
    };
    // Both ends of a range are inclusive, so 100-199 is 100 bytes and 0-0 is one. A leading minus
    // counts from the end: in a file of 3000 bytes, -500 starts at 2500.
    const std::vector<Case> cases = {
        {"bytes=100-199", 206, 100, 100},
        {"bytes=0-0", 206, 0, 1},
        {"bytes=1000-", 206, 1000, size - 1000},
        {"bytes=-500", 206, size - 500, 500},
        {"bytes=100-99999999", 206, 100, size - 100},       // clamped to the end
        {"bytes=" + std::to_string(size) + "-", 416, 0, 0}, // past the end
        {"bytes=0-9,20-29", 200, 0, size},                  // several ranges: the whole file
        {"", 200, 0, size},
    };
    uint64_t sent = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range);
        httplib::Headers headers;
        // An empty range stands for a request without the Range header.
        if (!c.range.empty()) {
            headers.emplace("Range", c.range);
        }
        const auto response = client().Get(kClip, headers);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->get_header_value("Accept-Ranges"), "bytes");
        EXPECT_EQ(response->get_header_value("Content-Type"), "video/mp4");
        EXPECT_EQ(response->get_header_value("Content-Length"), std::to_string(c.length));
        EXPECT_EQ(response->body, file.substr(c.first, c.length));
        if (c.status == 206) {
            // The last position is first + length - 1: for 100-199 of 3000 bytes this gives 100 +
            // 100 - 1 = 199, and the header reads "bytes 100-199/3000".
            EXPECT_EQ(response->get_header_value("Content-Range"),
                      "bytes " + std::to_string(c.first) + "-" +
                          std::to_string(c.first + c.length - 1) + total);
        } else if (c.status == 416) {
            EXPECT_EQ(response->get_header_value("Content-Range"), "bytes *" + total);
        } else {
            EXPECT_FALSE(response->has_header("Content-Range"));
        }
        sent += response->body.size();
    }
    // The counter covers all the requests of the loop together, and a clip nobody asked for stays
    // at 0.
    EXPECT_EQ(backend->bytesServed(kClip), sent);
    EXPECT_EQ(backend->bytesServed("/media/assessments/deep_squat.mp4"), 0u);
}

// The counter equals the body size alone, so headers are not part of it.
TEST_F(BackendTest, ApiBodiesAreCountedToo) {
    const auto response = get("/api/v1/assessments");
    ASSERT_TRUE(response);
    EXPECT_EQ(backend->bytesServed("/api/v1/assessments"), response->body.size());
}

// Players must cope with the mp4 index at either end of the file.
TEST_F(BackendTest, TheVideosHaveTheIndexAtTheStartAndAtTheEnd) {
    int indexFirst = 0;
    int indexLast = 0;
    for (const auto &entry :
         std::filesystem::recursive_directory_iterator(backend->options().mediaDir)) {
        if (entry.path().extension() != ".mp4") {
            continue;
        }
        const std::string bytes = readFile(entry.path());
        // An mp4 file keeps its index in the "moov" box and the media data in "mdat"; whichever
        // name occurs first in the bytes tells where the index lies.
        const auto moov = bytes.find("moov");
        const auto mdat = bytes.find("mdat");
        ASSERT_NE(moov, std::string::npos) << entry.path();
        ASSERT_NE(mdat, std::string::npos) << entry.path();
        (moov < mdat ? indexFirst : indexLast)++;
        EXPECT_LT(bytes.size(), 200u * 1024) << entry.path();
    }
    // A minimum for each layout, so that clips can be added without changing the test.
    EXPECT_GE(indexFirst, 5);
    EXPECT_GE(indexLast, 5);
}

// Fetches only the first 1024 bytes and learns the full size from the number after the slash in
// Content-Range: "bytes 0-1023/5000000" would give 5000000.
TEST_F(BackendTest, TheBenchmarkClipIsServedFromTheBuildTree) {
    const auto response = client().Get("/media/benchmark_5mb.mp4", {{"Range", "bytes=0-1023"}});
    ASSERT_TRUE(response);
    // Must hold before the header is parsed, since stoull() throws on an empty text.
    ASSERT_EQ(response->status, 206);
    const std::string range = response->get_header_value("Content-Range");
    const uint64_t size = std::stoull(range.substr(range.find('/') + 1));
    EXPECT_GT(size, 4'500'000u);
    EXPECT_LT(size, 5'500'000u);
    EXPECT_EQ(response->body.size(), 1024u);
}

} // namespace
} // namespace kinu::demo::testing
