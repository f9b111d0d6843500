#pragma once

#include "companion/module_companion.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/QQmlEngine>

#include <memory>

namespace kinu {

class LastKnownContent;

// The C++ side of the offline notice at the top of a list page: whether the
// module shows stored content whose fresh request failed, the plain text
// that says so ("Offline. Showing what you saw on <date, time>."), and the
// try-again that asks the backend once more.
class OfflineNoticeModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool offline READ offline NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    using ModuleCompanion::ModuleCompanion;

    bool offline() const;
    QString text() const;

    Q_INVOKABLE void tryAgain();

    // The notice's text for content that arrived at `shownSince`.
    static QString noticeText(const QDateTime &shownSince);

signals:
    void changed();

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override { emit changed(); }

    std::shared_ptr<LastKnownContent> m_content;
};

} // namespace kinu
