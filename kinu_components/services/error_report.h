#pragma once

#include <kinu_state/kinu_state.h>

#include <QtCore/QString>

#include <exception>

namespace kinu {

// An error the user is shown, as the host hears it: its kind, one of
// "network" (no answer: no connection, time-out, a redirect elsewhere),
// "backend-status" (an answer with a failing status), "unreadable-answer"
// (an answer the module cannot read), "refused-address" (a base URL the
// module will not send the key to), "media" (a video that cannot be played)
// or "other"; and the failure as the log has it, without a body, a header or
// a query value.
struct ShownError {
    QString kind;
    QString message;

    bool operator==(const ShownError &) const = default;
};

// The kind and message of `error`, looked for through its nested errors (a
// repository's failure carries the client's error it was made from).
ShownError describeShownError(std::exception_ptr error);
// A video that cannot be had: the kind "media", the message of `error`.
ShownError mediaError(std::exception_ptr error);

// Tells the host that the user is shown `error`: the method call
// "reportError" with {"kind":..,"message":..}, without waiting for the reply;
// a host without a handler for it is no failure. Logged on `kinu.errors`
// (information).
void reportShownError(state::Container &container, const ShownError &error);
void reportShownError(state::Container &container, std::exception_ptr error);

} // namespace kinu
