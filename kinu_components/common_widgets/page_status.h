#pragma once

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>

namespace kinu {

// The three states a page draws for the value it loads: its placeholder, its
// content or the common error screen. Pages compare a model's `status` with
// `PageStatus.Loading`, `PageStatus.Data` and `PageStatus.Error`.
class PageStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PageStatus only names the states of a page")

public:
    enum Value { Loading, Data, Error };
    Q_ENUM(Value)
};

// What a page shows while its value reloads (a provider rebuilding after it had
// data, which is "loading with the previous value"): the previous content until
// the new value arrives, or the placeholder as on the first load. Each page
// model names its rule, and `pageStatusOf` applies it.
enum class OnReload { KeepContent, ShowPlaceholder };

} // namespace kinu
