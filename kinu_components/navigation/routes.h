#pragma once

#include "navigation/route.h"
#include "utils/extensions/id_text.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// Each page's `route`: the only way pages are opened. QML calls the
// invokables (`Routes.assessment(id)`) and hands the typed result to
// `Navigator`, so a route or argument QML misnames is a lint error.
// Ids travel in a route as their decimal text (see id_text.h), so a page
// receives them exactly, whatever their size; the invokables take that text.
class Routes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static Route directoryRoute() { return Route(QStringLiteral("directory")); }
    static Route movementHealthDashboardRoute() {
        return Route(QStringLiteral("movement-health-dashboard"));
    }
    static Route assessmentsRoute() { return Route(QStringLiteral("assessments")); }
    static Route assessmentRoute(qint64 assessmentId) {
        return Route(QStringLiteral("assessment"), {.assessmentId = assessmentId});
    }
    static Route assessmentSeriesRoute(qint64 seriesId) {
        return Route(QStringLiteral("assessment-series"), {.seriesId = seriesId});
    }
    static Route prescriptionsRoute() { return Route(QStringLiteral("prescriptions")); }
    static Route prescriptionRoute(int prescriptionIndex, qint64 prescribedExerciseId) {
        return Route(
            QStringLiteral("prescription"),
            {.prescriptionIndex = prescriptionIndex, .prescribedExerciseId = prescribedExerciseId});
    }
    static Route workoutRoute() { return Route(QStringLiteral("workout")); }
    static Route sessionLoadingRoute() { return Route(QStringLiteral("wrenly-session-loading")); }
    static Route sessionOverviewRoute() { return Route(QStringLiteral("wrenly-session-overview")); }
    static Route sessionScreenRoute() { return Route(QStringLiteral("workout-session-screen")); }
    static Route minisRoute() { return Route(QStringLiteral("minis")); }
    static Route healthScoreRoute() { return Route(QStringLiteral("health-score")); }
    static Route reliefRoute(qint64 reliefId) {
        return Route(QStringLiteral("relief"), {.reliefId = reliefId});
    }
    static Route reliefFlowRoute(qint64 reliefId) {
        return Route(QStringLiteral("relief-flow"), {.reliefId = reliefId});
    }
    static Route emptyKeysRoute() { return Route(QStringLiteral("empty-keys")); }

    Q_INVOKABLE kinu::Route directory() const { return directoryRoute(); }
    Q_INVOKABLE kinu::Route movementHealthDashboard() const {
        return movementHealthDashboardRoute();
    }
    Q_INVOKABLE kinu::Route assessments() const { return assessmentsRoute(); }
    Q_INVOKABLE kinu::Route assessment(const QString &id) const {
        return assessmentRoute(routeId(id));
    }
    Q_INVOKABLE kinu::Route assessmentSeries(const QString &id) const {
        return assessmentSeriesRoute(routeId(id));
    }
    Q_INVOKABLE kinu::Route prescriptions() const { return prescriptionsRoute(); }
    Q_INVOKABLE kinu::Route prescription(int index, const QString &id) const {
        return prescriptionRoute(index, routeId(id));
    }
    Q_INVOKABLE kinu::Route workout() const { return workoutRoute(); }
    Q_INVOKABLE kinu::Route sessionLoading() const { return sessionLoadingRoute(); }
    Q_INVOKABLE kinu::Route sessionOverview() const { return sessionOverviewRoute(); }
    Q_INVOKABLE kinu::Route sessionScreen() const { return sessionScreenRoute(); }
    Q_INVOKABLE kinu::Route minis() const { return minisRoute(); }
    Q_INVOKABLE kinu::Route healthScore() const { return healthScoreRoute(); }
    Q_INVOKABLE kinu::Route relief(const QString &id) const { return reliefRoute(routeId(id)); }
    Q_INVOKABLE kinu::Route reliefFlow(const QString &id) const {
        return reliefFlowRoute(routeId(id));
    }
    Q_INVOKABLE kinu::Route emptyKeys() const { return emptyKeysRoute(); }

private:
    // A text that is no id gives id 0, the id of a page given none.
    static qint64 routeId(const QString &id) { return idFromText(id).value_or(0); }
};

} // namespace kinu
