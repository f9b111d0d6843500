/*
 * Maps route names to QML page files and turns a route's arguments into the properties its page
 * starts with. Route::page() goes through RouteTable::pageUrl() on each call, and the empty URL
 * for a missing page is what Navigator tests before it emits. The list of names and the table of
 * files are kept separately, so a new route needs an entry in both.
 */
#include "navigation/route.h"

#include "utils/extensions/id_text.h"

#include <QtCore/QFile>
#include <QtCore/QHash>

namespace kinu {

namespace {

// The URL form of the resource folder, for QML. QFile takes the ":/" form instead, so pageUrl()
// spells the same folder again and the two must change together.
const QString kPages = QStringLiteral("qrc:/qt/qml/Kinu/Components/");

// Route name to page file, below the QML module. A route whose file is
// missing from the build counts as not built (see PendingRoutePage).
const QHash<QString, QString> &pageFiles() {
    static const QHash<QString, QString> files{
        {QStringLiteral("directory"), QStringLiteral("features/directory/view/DirectoryPage.qml")},
        {QStringLiteral("movement-health-dashboard"),
         QStringLiteral("features/dashboard/view/HealthDashboardPage.qml")},
        {QStringLiteral("assessments"),
         QStringLiteral("features/assessments/view/AssessmentsPage.qml")},
        {QStringLiteral("assessment"),
         QStringLiteral("features/assessment/view/AssessmentPage.qml")},
        {QStringLiteral("assessment-series"),
         QStringLiteral("features/assessment_series/view/AssessmentSeriesPage.qml")},
        {QStringLiteral("prescriptions"),
         QStringLiteral("features/prescriptions/view/PrescriptionsPage.qml")},
        {QStringLiteral("prescription"),
         QStringLiteral("features/prescription/view/PrescriptionPage.qml")},
        {QStringLiteral("workout"),
         QStringLiteral("features/workout/presentation/workout_wrenly/SessionBuilderPage.qml")},
        {QStringLiteral("wrenly-session-loading"),
         QStringLiteral("features/workout/presentation/workout_wrenly/SessionLoadingPage.qml")},
        {QStringLiteral("wrenly-session-overview"),
         QStringLiteral("features/workout/presentation/workout_wrenly/SessionDetailsPage.qml")},
        {QStringLiteral("workout-session-screen"),
         QStringLiteral("features/workout/presentation/workout_exercise/SessionExercisesPage.qml")},
        {QStringLiteral("minis"),
         QStringLiteral("features/workout/presentation/workout_pregenerated/SessionsPage.qml")},
        {QStringLiteral("health-score"),
         QStringLiteral("features/health_score/presentation/HealthScorePage.qml")},
        {QStringLiteral("relief"), QStringLiteral("features/relief/view/ReliefPage.qml")},
        {QStringLiteral("relief-flow"), QStringLiteral("features/relief/view/ReliefFlowPage.qml")},
        {QStringLiteral("empty-keys"), QStringLiteral("navigation/ErrorEmptyKeysPage.qml")},
    };
    return files;
}

} // namespace

// Lists the names whether or not their pages are built, in a fixed order that the keys of the hash
// above would not give.
const QStringList &RouteTable::names() {
    static const QStringList all{
        QStringLiteral("directory"),
        QStringLiteral("movement-health-dashboard"),
        QStringLiteral("assessments"),
        QStringLiteral("assessment"),
        QStringLiteral("assessment-series"),
        QStringLiteral("prescriptions"),
        QStringLiteral("prescription"),
        QStringLiteral("workout"),
        QStringLiteral("wrenly-session-loading"),
        QStringLiteral("wrenly-session-overview"),
        QStringLiteral("workout-session-screen"),
        QStringLiteral("minis"),
        QStringLiteral("health-score"),
        QStringLiteral("relief"),
        QStringLiteral("relief-flow"),
        QStringLiteral("empty-keys"),
    };
    return all;
}

QUrl RouteTable::pageUrl(const QString &name) {
    // An unknown name, or the empty name of a default Route, finds no entry and gives an empty
    // string. That is tested before exists(), which would otherwise be asked about the folder
    // itself.
    const QString file = pageFiles().value(name);
    // A page file that is not compiled into this build counts as no page.
    if (file.isEmpty() || !QFile::exists(QStringLiteral(":/qt/qml/Kinu/Components/") + file)) {
        return QUrl();
    }
    return QUrl(kPages + file);
}

// Only the directory page has entries; other names give an empty list.
QList<RouteTable::Picture> RouteTable::firstFramePictures(const QString &name) {
    // As the pages' Image elements ask for them: a picture that differs is decoded when
    // asked, only without the head start.
    if (name == QLatin1String("directory")) {
        // The sizes are part of the match: QSize(-1, 32) sets a height and leaves the width unset,
        // and QSize() sets neither.
        return {{QStringLiteral("assets/kinu_logo_white.svg"), QSize(-1, 32)},
                {QStringLiteral("assets/assessments_thumbnail.png"), QSize(200, 200)},
                {QStringLiteral("assets/prescriptions_thumbnail.png"), QSize(200, 200)},
                {QStringLiteral("assets/kinu_logo_small.png"), QSize()}};
    }
    return {};
}

QUrl Route::page() const {
    return RouteTable::pageUrl(m_name);
}

// Only arguments that are set become properties. Routes::prescriptionRoute(2, 57) gives
// prescriptionIndex as the number 2 and prescribedExerciseId as the text "57", with no entry for
// the other three.
QVariantMap Route::pageProperties() const {
    QVariantMap properties;
    const auto put = [&properties](const char *name, const std::optional<qint64> &id) {
        // Tests whether an id is present, not its value, so the id 0 that Routes gives for an
        // unreadable text is still handed to the page.
        if (id) {
            properties.insert(QLatin1String(name), idText(*id));
        }
    };
    put("assessmentId", m_arguments.assessmentId);
    put("seriesId", m_arguments.seriesId);
    // An index, not an id, so it bypasses put() and stays an int.
    if (m_arguments.prescriptionIndex) {
        properties.insert(QStringLiteral("prescriptionIndex"), *m_arguments.prescriptionIndex);
    }
    put("prescribedExerciseId", m_arguments.prescribedExerciseId);
    put("reliefId", m_arguments.reliefId);
    return properties;
}

} // namespace kinu
