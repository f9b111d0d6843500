#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/QQmlEngine>

namespace kinu {

// A ready-made session as its list items draw it: the template's id as
// decimal text, its name, its picture, its length ("15 min") and its
// description. The empty value stands for no template (an empty card).
struct MiniWorkout {
    Q_GADGET
    QML_VALUE_TYPE(miniWorkout)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString durationText MEMBER durationText)
    Q_PROPERTY(QString description MEMBER description)

public:
    QString id;
    QString name;
    QString image;
    QString durationText;
    QString description;

    bool operator==(const MiniWorkout &) const = default;
};

} // namespace kinu
