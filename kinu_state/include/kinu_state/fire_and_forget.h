#pragma once

#include <QCoro/QCoroTask>

namespace kinu::state {

// Lets `task` run to its end without anyone awaiting it. An exception escaping the task is caught
// and reported with qWarning as "<what> failed: <the exception's message>"; nothing is lost
// silently. Every task nobody awaits goes through here. `what` is copied at once.
void fireAndForget(QCoro::Task<> task, const char *what);

} // namespace kinu::state
