#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/QQmlEngine>

namespace kinu {

// A choice of a builder question as its button draws it: its id as decimal
// text, its label and whether it is selected.
struct BuilderChoice {
    Q_GADGET
    QML_VALUE_TYPE(builderChoice)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString id;
    QString description;
    bool selected = false;

    bool operator==(const BuilderChoice &) const = default;
};

} // namespace kinu
