/*
 * Logs a caught exception as a Qt warning that names where it was thrown, with its what() text if
 * it has one.
 */
#include "kinu_state/detail/guarded.h"

#include <QtCore/QtGlobal>

#include <exception>

namespace kinu::state::detail {

void reportFailure(const QString &where, const std::exception_ptr &error) {
    // error must not be null: std::rethrow_exception has undefined behaviour on a null pointer.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        qWarning("kinu_state: %s threw: %s", qUtf8Printable(where), exception.what());
    } catch (...) {
        qWarning("kinu_state: %s threw an exception that is not a std::exception",
                 qUtf8Printable(where));
    }
}

} // namespace kinu::state::detail
