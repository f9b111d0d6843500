/*
 * Converts JSON members into integers, date-times and lists, and writes them back as JSON, on top
 * of the shared json helpers. Reads that fail throw JsonReadError with the path of the offending
 * member or element. The one exception is parseIsoDateTime, which answers nullopt;
 * requiredDateTime turns that into an error. The parser walks the text with a single cursor, `at`,
 * which the small helpers move forward only when they match, so optional parts can be tried one
 * after another.
 */
#include "features/workout/domain/workout_json.h"

#include <charconv>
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
        // Truncation goes towards zero: 7.9 reads as 7 and -7.9 as -7. The range check has to come
        // before the cast, because casting NaN, an infinity or too large a double to qint64 is
        // undefined behaviour.
        const double whole = std::trunc(v.get_double());
        // The integer part must fit; 2^63 itself is one past the largest.
        if (!std::isfinite(whole) || whole < -9223372036854775808.0 ||
            whole >= 9223372036854775808.0) {
            throw JsonReadError(path.toString(), QStringLiteral("number out of range"));
        }
        return static_cast<qint64>(whole);
    }
    if (v.is_string()) {
        // Decimal text with an optional sign; anything else reads as 0.
        const bj::string &text = v.get_string();
        const char *first = text.data();
        const char *last = first + text.size();
        // std::from_chars takes a leading minus but no plus, so the plus is stepped over here.
        // Without the inner check "+-5" would then read as -5 instead of 0.
        if (first != last && *first == '+') {
            ++first;
            if (first != last && *first == '-') {
                return 0;
            }
        }
        qint64 parsed = 0;
        const auto [end, error] = std::from_chars(first, last, parsed);
        // Requiring `end == last` makes trailing characters count as no integer, so "12kg" and
        // "12.5" both give 0, although the JSON number 12.5 gives 12. Text too large for qint64
        // sets `error` and also gives 0.
        return error == std::errc() && end == last && first != last ? parsed : 0;
    }
    throw JsonReadError(path.toString(), QStringLiteral("expected a number or a text"));
}

bj::value JsonStringToInt::toJson(qint64 value) {
    return bj::value(bj::string(std::to_string(value)));
}

const bj::value &requiredMember(const bj::object &o, std::string_view key, const json::Path &path) {
    const bj::value *v = json::member(o, key);
    if (v == nullptr) {
        // The path includes the key, so the error names the absent member and not just the object
        // around it.
        throw JsonReadError(path.key(key).toString(), QStringLiteral("missing"));
    }
    return *v;
}

namespace {

// Reads `count` decimal digits at `at`, moving past them; -1 when they are not there.
int digits(std::string_view text, std::size_t &at, std::size_t count) {
    // On failure `at` stays where it was, both here and in the loop, since it is advanced only
    // after every digit has been checked.
    if (at + count > text.size()) {
        return -1;
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

// Steps over `c` if it is next and tells whether it did; otherwise the cursor stays put, so
// callers can try alternatives in turn.
bool skip(std::string_view text, std::size_t &at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

// ISO 8601 as backends write it: a date ("2024-03-01"), or a date, "T" (or a
// space), hours and minutes, optional seconds with an optional fraction, and
// an optional "Z" or offset ("+02:00", "+0200", "+02"). Without an offset
// the time is local. Anything else, or a field out of range, is no date-time.
std::optional<QDateTime> parseIsoDateTime(std::string_view text) {
    std::size_t at = 0;
    const int year = digits(text, at, 4);
    // Kept in a variable because the month must be read after this separator and before the next;
    // the results are then checked together.
    const bool dateSeparators = skip(text, at, '-');
    const int month = digits(text, at, 2);
    if (year < 0 || !dateSeparators || month < 0 || !skip(text, at, '-')) {
        return std::nullopt;
    }
    const int day = digits(text, at, 2);
    // The calendar check also refuses days the month lacks, such as 2024-02-30.
    if (day < 0 || !QDate::isValid(year, month, day)) {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    if (at == text.size()) {
        return QDateTime(date, QTime(0, 0), Qt::LocalTime);
    }
    if (!skip(text, at, 'T') && !skip(text, at, ' ')) {
        return std::nullopt;
    }
    const int hour = digits(text, at, 2);
    if (hour < 0 || !skip(text, at, ':')) {
        return std::nullopt;
    }
    const int minute = digits(text, at, 2);
    int second = 0;
    int millisecond = 0;
    if (minute < 0) {
        return std::nullopt;
    }
    // Seconds are optional: "10:30" goes on with second and millisecond at 0.
    if (skip(text, at, ':')) {
        second = digits(text, at, 2);
        if (second < 0) {
            return std::nullopt;
        }
        if (skip(text, at, '.') || skip(text, at, ',')) {
            int places = 0;
            // Keeps the first three fraction digits and steps over the rest without rounding, so
            // ".1239" gives 123. Shorter fractions are padded below: ".5" goes 5, 50, 500.
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                if (places < 3) {
                    millisecond = millisecond * 10 + (text[at] - '0');
                }
                ++places;
                ++at;
            }
            if (places == 0) {
                return std::nullopt;
            }
            for (; places < 3; ++places) {
                millisecond *= 10;
            }
        }
    }
    // Range check for the whole time of day; hour 24 or second 60 ends here.
    if (!QTime::isValid(hour, minute, second, millisecond)) {
        return std::nullopt;
    }
    const QTime time(hour, minute, second, millisecond);
    if (at == text.size()) {
        return QDateTime(date, time, Qt::LocalTime);
    }
    if (skip(text, at, 'Z')) {
        return at == text.size() ? std::optional(QDateTime(date, time, Qt::UTC)) : std::nullopt;
    }
    // A sign of 0 means that neither "Z" nor an offset follows, so offsetHours becomes -1 and
    // leftover text is refused.
    const int sign = skip(text, at, '+') ? 1 : (skip(text, at, '-') ? -1 : 0);
    const int offsetHours = sign != 0 ? digits(text, at, 2) : -1;
    if (offsetHours < 0 || offsetHours > 23) {
        return std::nullopt;
    }
    int offsetMinutes = 0;
    // The colon may be absent, but once anything follows the hours, two minute digits must end the
    // text. "+0530" gives 5 * 3600 + 30 * 60 = 19800 seconds, and "-0530" gives -19800.
    if (at < text.size()) {
        skip(text, at, ':');
        offsetMinutes = digits(text, at, 2);
        if (offsetMinutes < 0 || offsetMinutes > 59 || at != text.size()) {
            return std::nullopt;
        }
    }
    return QDateTime(date, time, Qt::OffsetFromUTC,
                     sign * (offsetHours * 3600 + offsetMinutes * 60));
}

QDateTime requiredDateTime(const bj::object &o, std::string_view key, const json::Path &path) {
    // The shared check names what is missing or what came instead.
    const std::optional<QDateTime> parsed = parseIsoDateTime(json::requiredText(o, key, path));
    if (!parsed || !parsed->isValid()) {
        throw JsonReadError(path.key(key).toString(), QStringLiteral("not an ISO 8601 date-time"));
    }
    return *parsed;
}

// Qt writes "Z" for UTC and an offset for offset times, but no suffix for local time, so a local
// value is read back as local on whichever machine parses it.
bj::string dateTimeToJson(const QDateTime &value) {
    return json::fromQString(value.toString(Qt::ISODateWithMs));
}

QStringList optionalStringList(const bj::object &o, std::string_view key, const json::Path &path) {
    const bj::value *v = json::member(o, key);
    // Only a missing or null member gives the empty list; a value of the wrong type still reaches
    // the checked conversion, along with its key path.
    return v == nullptr ? QStringList() : json::asStringList(*v, path.key(key));
}

// Read where it lies: a `requiredArray` result is not copied into a value first.
static QList<qint64> intList(const bj::array &a, const json::Path &path) {
    QList<qint64> out;
    out.reserve(static_cast<qsizetype>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Adding the index to the path lets an error point at the single bad element.
        out.push_back(json::asInt(a[i], path.index(i)));
    }
    return out;
}

QList<qint64> optionalIntList(const bj::object &o, std::string_view key, const json::Path &path) {
    const bj::value *v = json::member(o, key);
    return v == nullptr ? QList<qint64>()
                        : intList(json::asArray(*v, path.key(key)), path.key(key));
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
