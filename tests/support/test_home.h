#pragma once

#include <QtCore/QTemporaryDir>

#include <optional>

namespace kinu::testing {

// The user's data, cache and configuration folders of a test process: a folder of its own,
// removed when the test run ends, so that what one run stores (the file cache, the offline
// database with answers waiting to be sent) never reaches another run or the user's own
// folders. A process the test starts (a child killed mid-write, the next start after it)
// inherits the folders and finds what its parent stored.
class TestHome {
public:
    TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

private:
    std::optional<QTemporaryDir> m_owned;
};

} // namespace kinu::testing
