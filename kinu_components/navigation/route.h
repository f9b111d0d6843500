#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtQml/QQmlEngine>

#include <optional>

namespace kinu {

class Routes;

// A page route: its name in the route table and the arguments its page is
// built with. Only `Routes` makes one, so every route names a page of the
// table and gives it the arguments that page declares; QML receives routes
// from `Routes` and hands them on to `Navigator` as they are.
class Route {
    Q_GADGET
    QML_VALUE_TYPE(route)
    QML_UNCREATABLE("a route comes from Routes")
    Q_PROPERTY(QString name READ name CONSTANT)
    // The page component, empty while the route has no page in this build.
    Q_PROPERTY(QUrl page READ page CONSTANT)
    // Whether the page is part of this build.
    Q_PROPERTY(bool hasPage READ hasPage CONSTANT)

public:
    // What a page is built with; each is set only on the routes whose page
    // takes it.
    struct Arguments {
        std::optional<qint64> assessmentId;
        std::optional<qint64> seriesId;
        std::optional<int> prescriptionIndex;
        std::optional<qint64> prescribedExerciseId;
        std::optional<qint64> reliefId;

        bool operator==(const Arguments &) const = default;
    };

    // No route: no name and no page.
    Route() = default;

    QString name() const { return m_name; }
    const Arguments &arguments() const { return m_arguments; }
    QUrl page() const;
    bool hasPage() const { return !page().isEmpty(); }

    // The arguments as the page's initial properties, by the names the page
    // declares them, ids as their decimal text (see id_text.h): the form the
    // router hands to the StackView that creates the page.
    Q_INVOKABLE QVariantMap pageProperties() const;

    bool operator==(const Route &) const = default;

private:
    friend class Routes;
    explicit Route(QString name, Arguments arguments = {})
        : m_name(std::move(name))
        , m_arguments(arguments) {}

    QString m_name;
    Arguments m_arguments;
};

// Every route name of the module and the page that carries it.
struct RouteTable {
    static const QStringList &names();
    // The page component of a route, or an empty URL when that page is not part
    // of this build.
    static QUrl pageUrl(const QString &name);

    // A bitmap a page shows in its first frame (an `image://picture/` asset), at its
    // Image's sourceSize, so that a start can decode it ahead.
    struct Picture {
        QString asset;
        QSize sourceSize;
    };
    static QList<Picture> firstFramePictures(const QString &name);
};

} // namespace kinu
