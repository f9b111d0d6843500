/*
 * Carries one dialog from opening to a single outcome: a result sent through done(), or
 * abandoned() if it is destroyed first.
 */
#include "common_widgets/kinu_dialog_session.h"

namespace kinu {

KinuDialogSession::~KinuDialogSession() {
    if (!m_finished) {
        emit abandoned();
    }
}

void KinuDialogSession::setCloseAction(const QJSValue &action) {
    m_closeAction = action;
    emit closeActionChanged();
}

void KinuDialogSession::closePressed() {
    if (m_finished) {
        return;
    }
    if (m_closeAction.isCallable()) {
        const QJSValue outcome = m_closeAction.call();
        if (outcome.isError()) {
            qWarning("KinuDialog: the close action failed: %s", qPrintable(outcome.toString()));
        }
        // A callable action replaces the default, so the dialog stays open unless it calls done().
        return;
    }
    done(false);
}

void KinuDialogSession::done(const QVariant &result) {
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_result = result;
    emit finished(m_result);
}

} // namespace kinu
