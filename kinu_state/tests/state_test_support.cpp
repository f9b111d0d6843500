/*
 * Collects Qt warnings for a WarningLog through a message handler installed for the log's
 * lifetime; other messages go on to the previous handler. The log and that handler are kept in
 * globals, so two logs must not overlap.
 */
#include "state_test_support.h"

#include <QtCore/QtGlobal>

namespace kinu::state::testing {

namespace {
QStringList *activeLog = nullptr;
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && activeLog != nullptr) {
        activeLog->append(message);
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}
} // namespace

WarningLog::WarningLog() {
    activeLog = &m_messages;
    previousHandler = qInstallMessageHandler(collect);
}

WarningLog::~WarningLog() {
    qInstallMessageHandler(previousHandler);
    activeLog = nullptr;
}

} // namespace kinu::state::testing
