#pragma once

#include "persistence/offline/outbox_entry.h"

#include <assessments_repository/assessment_display.h>

#include <QtCore/QList>
#include <QtCore/QSet>

namespace kinu {

// The assessments that `userId` has answered in entries still waiting in the
// outbox (read from their bodies).
QSet<qint64> pendingAnsweredAssessments(const QList<OutboxEntry> &entries, const QString &userId);

// The list with every entry answered in `answered` marked completed, as the
// backend will mark it once it has the answers: a single assessment by its
// id, a series when one of its assessments is among them.
QList<AssessmentCategory> withPendingAnswersDone(QList<AssessmentCategory> categories,
                                                 const QSet<qint64> &answered);

} // namespace kinu
