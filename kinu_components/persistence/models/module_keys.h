#pragma once

#include <boost/json.hpp>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace kinu {

// The host's configuration: sixteen fields, each with the value the module
// uses before the host speaks.
struct ModuleKeys {
    static QStringList defaultDashboardItems();

    QString apiKey;
    QString userId;
    std::optional<qint64> assessmentId;
    bool isAppBarTransparent = false;
    QString fontFamily = QStringLiteral("Volte");
    QString primaryColor = QStringLiteral("#3E66B9");
    QString startingPage = QStringLiteral("directory");
    QString apiBaseUrl;
    std::optional<boost::json::object> textStyles;
    std::optional<boost::json::object> colors;
    std::optional<boost::json::array> workoutCategories;
    std::optional<qint64> reliefId;
    QStringList dashboardItems = defaultDashboardItems();
    // The language and formats the module uses ("de-DE"); empty follows the system's.
    QString locale;
    // "light", "dark" or "system" (the platform's scheme); another text draws light.
    QString colorScheme = QStringLiteral("light");
    // The host's text scale; none: the platform's.
    std::optional<double> textScale;

    // One optional per field; a field that is not given keeps its value.
    struct Patch {
        std::optional<QString> apiKey;
        std::optional<QString> userId;
        std::optional<qint64> assessmentId;
        std::optional<bool> isAppBarTransparent;
        std::optional<QString> fontFamily;
        std::optional<QString> primaryColor;
        std::optional<QString> startingPage;
        std::optional<QString> apiBaseUrl;
        std::optional<boost::json::object> textStyles;
        std::optional<boost::json::object> colors;
        std::optional<boost::json::array> workoutCategories;
        std::optional<qint64> reliefId;
        std::optional<QStringList> dashboardItems;
        std::optional<QString> locale;
        std::optional<QString> colorScheme;
        std::optional<std::optional<double>> textScale; // an empty inner value: the platform's
    };

    ModuleKeys copyWith(const Patch &patch) const;

    bool operator==(const ModuleKeys &) const = default;
};

} // namespace kinu
