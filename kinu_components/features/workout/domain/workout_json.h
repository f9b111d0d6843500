#pragma once

// The workout records' readings beyond the shared helpers of json_read.h:
// integers that may arrive as text (`JsonStringToInt`), ISO 8601
// date-times, and optional lists of records. Built on json_read.h, so the
// type checks and key paths are the same as everywhere else.

#include <kinu_json/json_read.h>

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <optional>
#include <string_view>

namespace kinu::workout {

// An integer field that may arrive as a number or as text: a JSON number
// (integer or real) gives its integer part, a text that parses as an integer
// gives that integer and any other text 0; any other value, null included,
// fails the read. Written back as decimal text.
struct JsonStringToInt {
    static qint64 fromJson(const boost::json::value &v, const json::Path &path);
    static boost::json::value toJson(qint64 value);
};

// The value under a required key, of any type: missing or null fails.
const boost::json::value &requiredMember(const boost::json::object &o, std::string_view key,
                                         const json::Path &path);

// An ISO 8601 date-time text, or none when it does not parse.
std::optional<QDateTime> parseIsoDateTime(std::string_view text);

// A required date-time: ISO 8601 text; text that does not parse fails the read.
QDateTime requiredDateTime(const boost::json::object &o, std::string_view key,
                           const json::Path &path);
// The ISO 8601 text of a date-time, with milliseconds.
boost::json::string dateTimeToJson(const QDateTime &value);

// An optional list of records: the empty list when the key is missing or null.
template <class T>
QList<T> optionalListOf(const boost::json::object &o, std::string_view key, const json::Path &path,
                        T (*read)(const boost::json::value &, const json::Path &)) {
    const boost::json::value *v = json::member(o, key);
    return v == nullptr ? QList<T>() : json::listOf<T>(*v, path.key(key), read);
}

// An optional list of texts or of integers: empty when missing or null.
QStringList optionalStringList(const boost::json::object &o, std::string_view key,
                               const json::Path &path);
QList<qint64> optionalIntList(const boost::json::object &o, std::string_view key,
                              const json::Path &path);
QList<qint64> requiredIntList(const boost::json::object &o, std::string_view key,
                              const json::Path &path);

boost::json::array stringsToJson(const QStringList &texts);

// The JSON array of the records' writers, in order.
template <class T> boost::json::array listToJson(const QList<T> &records) {
    boost::json::array out;
    out.reserve(static_cast<std::size_t>(records.size()));
    for (const T &record : records) {
        out.emplace_back(record.toJson());
    }
    return out;
}

} // namespace kinu::workout
