#pragma once

// The loading state of a page, for as long as a test looks at it: the demo
// backend keeps the page's answers back until the test lets them go.

#include <demo_backend/demo_backend.h>

#include <string>
#include <utility>

namespace kinu::testing {

// From construction to release(), every request under `pathPrefix` is held
// by the backend, so the page that waits for it stays in its loading state
// however slow the machine is. `fault` is what the held answers then carry
// (none: the real answer). After release() the path has no fault; leaving
// the scope releases too, so a failed check never leaves a request waiting.
class HeldAnswers {
public:
    HeldAnswers(demo::DemoBackend &backend, std::string pathPrefix, demo::Fault fault = {})
        : m_backend(backend)
        , m_pathPrefix(std::move(pathPrefix)) {
        fault.hold = true;
        m_backend.setFault(m_pathPrefix, fault);
    }
    ~HeldAnswers() { release(); }
    HeldAnswers(const HeldAnswers &) = delete;
    HeldAnswers &operator=(const HeldAnswers &) = delete;

    // Lets the held answers go; later requests are answered at once.
    void release() {
        if (m_released) {
            return;
        }
        m_released = true;
        m_backend.setFault(m_pathPrefix, {});
        m_backend.releaseHeld();
    }

private:
    demo::DemoBackend &m_backend;
    std::string m_pathPrefix;
    bool m_released = false;
};

} // namespace kinu::testing
