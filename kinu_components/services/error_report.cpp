/*
 * Reduces an exception to a kind and a message, logs it and passes it on to the host. The
 * exception and those nested in it are tried in turn against the known error types, and the first
 * match decides; without one, the outermost message is used under "other". The report then goes to
 * the host channel as a call nobody waits for, so neither a missing channel nor a failing call
 * reaches the caller.
 */
#include "services/error_report.h"

#include "services/host_channel_provider.h"

#include <kinu_api/api_client_error.h>
#include <kinu_api/http/base_url_policy.h>
#include <kinu_api/http/http_response.h>
#include <kinu_api/rest/envelope.h>
#include <kinu_api/rest/rest_client.h>
#include <kinu_json/json_read.h>
#include <kinu_state/fire_and_forget.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>

// QtInfoMsg enables the category from information level upwards by default, which the qCInfo line
// in reportShownError needs.
Q_LOGGING_CATEGORY(lcErrors, "kinu.errors", QtInfoMsg)

namespace kinu {

namespace {

QString textOf(const std::exception &error) {
    return QString::fromUtf8(error.what());
}

// The two fixed forms of a resource's failure, without the body they quote.
std::optional<ShownError> fromApiClientError(const ApiClientError &error) {
    // The kind is found by searching the message for a fixed phrase, so these phrases must match
    // the client's wording exactly. "A with the following response: B" is cut to "A".
    const QString text = error.message();
    const QLatin1String status(" with the following response: ");
    const QLatin1String invalid(" returned invalid response ");
    if (const qsizetype at = text.indexOf(status); at >= 0) {
        return ShownError{QStringLiteral("backend-status"), text.left(at)};
    }
    if (const qsizetype at = text.indexOf(invalid); at >= 0) {
        // left(at) ends before the phrase, so its words are added again and just the quoted text
        // after them is dropped.
        return ShownError{QStringLiteral("unreadable-answer"),
                          text.left(at) + QStringLiteral(" returned invalid response")};
    }
    return std::nullopt;
}

// An ApiClientError is settled by its text alone: if neither phrase is found, the result is empty
// and the later types are not tried.
std::optional<ShownError> classify(const std::exception &error) {
    if (const auto *api = dynamic_cast<const ApiClientError *>(&error)) {
        return fromApiClientError(*api);
    }
    if (dynamic_cast<const InvalidBaseUrl *>(&error) != nullptr) {
        return ShownError{QStringLiteral("refused-address"),
                          QStringLiteral("refused the backend base URL: ") + textOf(error)};
    }
    if (dynamic_cast<const http::TransportError *>(&error) != nullptr) {
        return ShownError{QStringLiteral("network"), textOf(error)};
    }
    if (dynamic_cast<const RestStatusError *>(&error) != nullptr) {
        return ShownError{QStringLiteral("backend-status"), textOf(error)};
    }
    if (dynamic_cast<const EnvelopeError *>(&error) != nullptr) {
        return ShownError{QStringLiteral("backend-status"), textOf(error)};
    }
    if (dynamic_cast<const json::JsonReadError *>(&error) != nullptr) {
        return ShownError{QStringLiteral("unreadable-answer"), textOf(error)};
    }
    return std::nullopt;
}

// The first error of the chain (the error, then the one nested in it, ...)
// that has a kind.
std::optional<ShownError> classifyChain(std::exception_ptr error) {
    // The limit ends the walk on very long chains: the outer error and at most seven nested ones
    // are looked at.
    for (int depth = 0; error && depth < 8; ++depth) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &caught) {
            if (std::optional<ShownError> shown = classify(caught)) {
                return shown;
            }
            // std::throw_with_nested throws an object that is both the error and a
            // nested_exception, hence the cast across. A null pointer, from either branch, ends
            // the loop.
            const auto *nested = dynamic_cast<const std::nested_exception *>(&caught);
            error = nested != nullptr ? nested->nested_ptr() : nullptr;
        } catch (...) {
            // Something that is not a std::exception has no type to match and no nested error to
            // follow.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Takes its arguments by value because the coroutine can outlive the caller's variables. The
// QPointer becomes null if the channel is destroyed before the check.
QCoro::Task<> tellHost(QPointer<HostChannel> channel, boost::json::value report) {
    if (!channel) {
        co_return;
    }
    try {
        co_await channel->invokeMethod(QStringLiteral("reportError"), std::move(report));
    } catch (...) {
        // The host may have no handler for it: the screen shows the error all the same.
    }
}

} // namespace

ShownError describeShownError(std::exception_ptr error) {
    if (std::optional<ShownError> shown = classifyChain(error)) {
        return *shown;
    }
    // Stays in place for a null pointer and for a thrown value that is not a std::exception.
    QString message = QStringLiteral("unknown failure");
    try {
        // Rethrowing a null exception_ptr is undefined behaviour, so it is tested first.
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception &caught) {
        message = textOf(caught);
    } catch (...) {
    }
    return ShownError{QStringLiteral("other"), message};
}

ShownError mediaError(std::exception_ptr error) {
    ShownError shown = describeShownError(std::move(error));
    // Replaces whatever kind was found, so a network failure while loading a video is reported as
    // "media" with its own message.
    shown.kind = QStringLiteral("media");
    return shown;
}

void reportShownError(state::Container &container, const ShownError &error) {
    // Logged before the channel is looked up, so the line is there even when no host can be told.
    qCInfo(lcErrors).noquote() << "error screen:" << error.kind << "-" << error.message;
    HostChannel *channel = nullptr;
    try {
        // Reading the provider can throw; the channel then stays null and the report ends with the
        // log line.
        channel = container.read(hostChannelProvider);
    } catch (...) {
    }
    if (channel == nullptr) {
        return;
    }
    boost::json::object report{{"kind", json::fromQString(error.kind)},
                               {"message", json::fromQString(error.message)}};
    state::fireAndForget(tellHost(channel, std::move(report)), "reporting an error to the host");
}

void reportShownError(state::Container &container, std::exception_ptr error) {
    reportShownError(container, describeShownError(std::move(error)));
}

} // namespace kinu
