#include "workout_json.h"

#include <cmath>
#include <limits>

namespace kinu::workout {

namespace bj = boost::json;
using json::JsonReadError;

qint64 JsonStringToInt::fromJson(const bj::value &v, const json::Path &path) {
    if (v.is_int64() || v.is_uint64()) {
        return json::asInt(v, path);
    }
    if (v.is_double()) {
        const double whole = std::trunc(v.get_double());
        // The integer part must fit; 2^63 itself is one past the largest.
        if (!std::isfinite(whole) || whole < -9223372036854775808.0 ||
            whole >= 9223372036854775808.0) {
            throw JsonReadError(path.toString(), QStringLiteral("number out of range"));
        }
        return static_cast<qint64>(whole);
    }
    if (v.is_string()) {
        bool ok = false;
        const qint64 parsed = json::toQString(v.get_string()).toLongLong(&ok);
        return ok ? parsed : 0;
    }
    throw JsonReadError(path.toString(), QStringLiteral("expected a number or a text"));
}

bj::value JsonStringToInt::toJson(qint64 value) {
    return bj::value(bj::string(std::to_string(value)));
}

const bj::value &requiredMember(const bj::object &o, std::string_view key, const json::Path &path) {
    const bj::value *v = json::member(o, key);
    if (v == nullptr) {
        throw JsonReadError(path.key(key).toString(), QStringLiteral("missing"));
    }
    return *v;
}

QDateTime requiredDateTime(const bj::object &o, std::string_view key, const json::Path &path) {
    const QString text = json::requiredString(o, key, path);
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        throw JsonReadError(path.key(key).toString(), QStringLiteral("not an ISO 8601 date-time"));
    }
    return parsed;
}

bj::string dateTimeToJson(const QDateTime &value) {
    return json::fromQString(value.toString(Qt::ISODateWithMs));
}

QStringList optionalStringList(const bj::object &o, std::string_view key, const json::Path &path) {
    const bj::value *v = json::member(o, key);
    return v == nullptr ? QStringList() : json::asStringList(*v, path.key(key));
}

static QList<qint64> intList(const bj::value &v, const json::Path &path) {
    const bj::array &a = json::asArray(v, path);
    QList<qint64> out;
    out.reserve(static_cast<qsizetype>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        out.push_back(json::asInt(a[i], path.index(i)));
    }
    return out;
}

QList<qint64> optionalIntList(const bj::object &o, std::string_view key, const json::Path &path) {
    const bj::value *v = json::member(o, key);
    return v == nullptr ? QList<qint64>() : intList(*v, path.key(key));
}

QList<qint64> requiredIntList(const bj::object &o, std::string_view key, const json::Path &path) {
    return intList(json::requiredArray(o, key, path), path.key(key));
}

bj::array stringsToJson(const QStringList &texts) {
    bj::array out;
    out.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &text : texts) {
        out.emplace_back(json::fromQString(text));
    }
    return out;
}

} // namespace kinu::workout
