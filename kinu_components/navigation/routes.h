#pragma once

#include "navigation/route.h"
#include "utils/extensions/id_text.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// Each page's `route`: the only way pages are opened. QML calls the
// invokables (`Routes.assessment(id)`) and hands the result to `Navigator`.
// Ids travel in a route as their decimal text (see id_text.h), so a page
// receives them exactly, whatever their size; the invokables take that text.
class Routes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static Route directoryRoute() { return {QStringLiteral("directory"), {}}; }
    static Route movementHealthDashboardRoute() {
        return {QStringLiteral("movement-health-dashboard"), {}};
    }
    static Route assessmentsRoute() { return {QStringLiteral("assessments"), {}}; }
    static Route assessmentRoute(qint64 assessmentId) {
        return {QStringLiteral("assessment"),
                {{QStringLiteral("assessmentId"), idText(assessmentId)}}};
    }
    static Route assessmentSeriesRoute(qint64 seriesId) {
        return {QStringLiteral("assessment-series"),
                {{QStringLiteral("seriesId"), idText(seriesId)}}};
    }
    static Route prescriptionsRoute() { return {QStringLiteral("prescriptions"), {}}; }
    static Route prescriptionRoute(int prescriptionIndex, qint64 prescribedExerciseId) {
        return {QStringLiteral("prescription"),
                {{QStringLiteral("prescriptionIndex"), prescriptionIndex},
                 {QStringLiteral("prescribedExerciseId"), idText(prescribedExerciseId)}}};
    }
    static Route workoutRoute() { return {QStringLiteral("workout"), {}}; }
    static Route sessionLoadingRoute() { return {QStringLiteral("wrenly-session-loading"), {}}; }
    static Route sessionOverviewRoute() { return {QStringLiteral("wrenly-session-overview"), {}}; }
    static Route sessionScreenRoute() { return {QStringLiteral("workout-session-screen"), {}}; }
    static Route minisRoute() { return {QStringLiteral("minis"), {}}; }
    static Route healthScoreRoute() { return {QStringLiteral("health-score"), {}}; }
    static Route reliefRoute(qint64 reliefId) {
        return {QStringLiteral("relief"), {{QStringLiteral("reliefId"), idText(reliefId)}}};
    }
    static Route reliefFlowRoute(qint64 reliefId) {
        return {QStringLiteral("relief-flow"), {{QStringLiteral("reliefId"), idText(reliefId)}}};
    }
    static Route emptyKeysRoute() { return {QStringLiteral("empty-keys"), {}}; }

    Q_INVOKABLE QVariantMap directory() const { return directoryRoute().toVariant(); }
    Q_INVOKABLE QVariantMap movementHealthDashboard() const {
        return movementHealthDashboardRoute().toVariant();
    }
    Q_INVOKABLE QVariantMap assessments() const { return assessmentsRoute().toVariant(); }
    Q_INVOKABLE QVariantMap assessment(const QString &id) const {
        return assessmentRoute(routeId(id)).toVariant();
    }
    Q_INVOKABLE QVariantMap assessmentSeries(const QString &id) const {
        return assessmentSeriesRoute(routeId(id)).toVariant();
    }
    Q_INVOKABLE QVariantMap prescriptions() const { return prescriptionsRoute().toVariant(); }
    Q_INVOKABLE QVariantMap prescription(int index, const QString &id) const {
        return prescriptionRoute(index, routeId(id)).toVariant();
    }
    Q_INVOKABLE QVariantMap workout() const { return workoutRoute().toVariant(); }
    Q_INVOKABLE QVariantMap sessionLoading() const { return sessionLoadingRoute().toVariant(); }
    Q_INVOKABLE QVariantMap sessionOverview() const { return sessionOverviewRoute().toVariant(); }
    Q_INVOKABLE QVariantMap sessionScreen() const { return sessionScreenRoute().toVariant(); }
    Q_INVOKABLE QVariantMap minis() const { return minisRoute().toVariant(); }
    Q_INVOKABLE QVariantMap healthScore() const { return healthScoreRoute().toVariant(); }
    Q_INVOKABLE QVariantMap relief(const QString &id) const {
        return reliefRoute(routeId(id)).toVariant();
    }
    Q_INVOKABLE QVariantMap reliefFlow(const QString &id) const {
        return reliefFlowRoute(routeId(id)).toVariant();
    }
    Q_INVOKABLE QVariantMap emptyKeys() const { return emptyKeysRoute().toVariant(); }

private:
    // A text that is no id gives id 0, the id of a page given none.
    static qint64 routeId(const QString &id) { return idFromText(id).value_or(0); }
};

} // namespace kinu
