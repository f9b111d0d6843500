#pragma once

// A flow run once with the mouse and once with a finger on a touch screen:
// `TEST_P(ByPointer<Fixture>, ...)` through an alias, with the suite made by
// KINU_WITH_EACH_POINTER. The fixture's driver takes the parameter's pointer
// once the fixture is set up.

#include <ui_driver.h>

#include <gtest/gtest.h>

#include <string>

namespace kinu::testing {

template <class Fixture>
class ByPointer : public Fixture, public ::testing::WithParamInterface<UiDriver::Pointer> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        driver().setPointer(this->GetParam());
    }

private:
    UiDriver &driver() {
        if constexpr (requires { this->ui(); }) {
            return this->ui();
        } else {
            return this->h.ui();
        }
    }
};

inline std::string pointerName(const ::testing::TestParamInfo<UiDriver::Pointer> &info) {
    return info.param == UiDriver::Pointer::Touch ? "Touch" : "Mouse";
}

} // namespace kinu::testing

#define KINU_WITH_EACH_POINTER(Suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Pointers, Suite,                                                      \
                             ::testing::Values(::kinu::testing::UiDriver::Pointer::Mouse,          \
                                               ::kinu::testing::UiDriver::Pointer::Touch),         \
                             ::kinu::testing::pointerName)
