/*
 * Turns JSON text into Boost.JSON values and reads typed values out of them, throwing
 * JsonReadError with the key path at the first mismatch. Text goes through parse() first; the as*
 * functions then check the kind of one value, while the required* and optional* functions look a
 * key up through member() and extend the path by that key. Since member() treats null as absent,
 * null fails a required read and gives nullopt for an optional one. The readers call
 * Path::toString() just where they throw, so a successful read formats no path text.
 */
#include "json_read.h"

#include <cmath>
#include <limits>

namespace kinu::json {

// With an empty path the message is the problem alone, without a leading colon. Otherwise the two
// are joined, as in "cues[2]: missing", and what() holds that text as UTF-8 while path() keeps the
// path by itself.
JsonReadError::JsonReadError(const QString &path, const QString &problem)
    : std::runtime_error((path.isEmpty() ? problem : path + QStringLiteral(": ") + problem)
                             .toStdString())
    , m_path(path) {}

// Recurses into the parent first, so the text grows from the root outwards: root "result", index 3
// and key "label" give "result", then "result[3]", then "result[3].label".
QString Path::toString() const {
    switch (m_kind) {
    case Kind::Root:
        return m_root;
    case Kind::Key: {
        const QString parent = m_parent->toString();
        const QString k = QString::fromUtf8(m_key.data(), static_cast<qsizetype>(m_key.size()));
        // No dot after an empty parent, so a key directly under an empty root reads "id" and not
        // ".id".
        return parent.isEmpty() ? k : parent + QLatin1Char('.') + k;
    }
    case Kind::Index:
        return m_parent->toString() + QLatin1Char('[') + QString::number(m_index) +
               QLatin1Char(']');
    }
    return {};
}

QString childPath(const QString &path, std::string_view key) {
    return Path(path).key(key).toString();
}

QString indexPath(const QString &path, std::size_t index) {
    return Path(path).index(index).toString();
}

// Uses the error_code form of the Boost parser, so bad syntax arrives in `ec` and leaves here as a
// JsonReadError with `what` in the place of the path. The returned value allocates from `storage`.
bj::value parse(std::string_view text, const QString &what, bj::storage_ptr storage) {
    bj::parse_options options;
    // Arrays and objects nested deeper than this are reported through `ec`, just like a syntax
    // error.
    options.max_depth = 64;
    options.allow_comments = false;
    options.allow_trailing_commas = false;
    options.allow_invalid_utf8 = false;
    boost::system::error_code ec;
    bj::value v =
        bj::parse(bj::string_view(text.data(), text.size()), ec, std::move(storage), options);
    if (ec) {
        throw JsonReadError(what, QStringLiteral("not valid JSON (%1)")
                                      .arg(QString::fromStdString(ec.message())));
    }
    return v;
}

// The size is passed along, so a NUL character inside the text does not cut it short.
QString toQString(const bj::string &s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

bj::string fromQString(const QString &s) {
    // Must stay a named local: the string_view below points into its bytes until bj::string has
    // copied them.
    const QByteArray utf8 = s.toUtf8();
    return bj::string(bj::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// Gives the "got" half of a type error, in the same words the callers pass as the "expected" half.
// Both integer kinds share one name because the difference is only how Boost stores the number.
static const char *kindName(const bj::value &v) {
    switch (v.kind()) {
    case bj::kind::null:
        return "null";
    case bj::kind::bool_:
        return "a boolean";
    case bj::kind::int64:
    case bj::kind::uint64:
        return "an integer";
    case bj::kind::double_:
        return "a real number";
    case bj::kind::string:
        return "a text";
    case bj::kind::array:
        return "a list";
    case bj::kind::object:
        return "an object";
    }
    return "unknown";
}

// Being noreturn, it can end a function such as asInt() that has no value to return. A number
// where a text belongs reads "label: expected a text, got an integer".
[[noreturn]] static void typeError(const bj::value &v, const Path &path, const char *expected) {
    throw JsonReadError(path.toString(),
                        QStringLiteral("expected %1, got %2")
                            .arg(QLatin1String(expected), QLatin1String(kindName(v))));
}

// The reference points into `v`, so it must not be used after `v` is changed or destroyed. The
// same holds for asArray().
const bj::object &asObject(const bj::value &v, const Path &path) {
    if (!v.is_object()) {
        typeError(v, path, "an object");
    }
    return v.get_object();
}

const bj::array &asArray(const bj::value &v, const Path &path) {
    if (!v.is_array()) {
        typeError(v, path, "a list");
    }
    return v.get_array();
}

// Folds "absent" and "null" into one answer for the required and optional readers alike. The
// pointer refers into `o` and is good only while that object stays unmodified.
const bj::value *member(const bj::object &o, std::string_view key) {
    const bj::value *v = o.if_contains(bj::string_view(key.data(), key.size()));
    return (v == nullptr || v->is_null()) ? nullptr : v;
}

// The error names the missing key itself, not just the object that lacks it; a null member is
// reported as "missing" too.
static const bj::value &required(const bj::object &o, std::string_view key, const Path &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        throw JsonReadError(path.key(key).toString(), QStringLiteral("missing"));
    }
    return *v;
}

qint64 asInt(const bj::value &v, const Path &path) {
    if (v.is_int64()) {
        return v.get_int64();
    }
    // The parser uses uint64 only for numbers too big for int64, so this accepts small unsigned
    // values that were put into a bj::value by code.
    if (v.is_uint64() && v.get_uint64() <= std::uint64_t(std::numeric_limits<qint64>::max())) {
        return static_cast<qint64>(v.get_uint64());
    }
    // A whole number past 64 bits: an integer the parser keeps as unsigned,
    // or beyond that as a real; either way the number, not its type, is wrong.
    constexpr double kInt64Bound = 9223372036854775808.0; // 2^63
    // Examples: 9223372036854775808 is kept as uint64 and 1e19 as a double, and both are "out of
    // range"; 12.0 and 12.5 are below the bound and go on to the type error. The bound is 2^63
    // because the largest qint64, 2^63 - 1, has no exact double.
    if (v.is_uint64() || (v.is_double() && std::trunc(v.get_double()) == v.get_double() &&
                          std::abs(v.get_double()) >= kInt64Bound)) {
        throw JsonReadError(path.toString(), QStringLiteral("out of range"));
    }
    typeError(v, path, "an integer");
}

QString asString(const bj::value &v, const Path &path) {
    if (!v.is_string()) {
        typeError(v, path, "a text");
    }
    return toQString(v.get_string());
}

// One bad element fails the whole list, and the error carries its index, as in "cues[1]: expected
// a text, got null". An empty array gives an empty list.
QStringList asStringList(const bj::value &v, const Path &path) {
    const bj::array &a = asArray(v, path);
    QStringList out;
    out.reserve(static_cast<qsizetype>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        out.push_back(asString(a[i], path.index(i)));
    }
    return out;
}

// Only presence and kind are checked, so an empty text passes.
QString requiredString(const bj::object &o, std::string_view key, const Path &path) {
    return asString(required(o, key, path), path.key(key));
}

qint64 requiredInt(const bj::object &o, std::string_view key, const Path &path) {
    return asInt(required(o, key, path), path.key(key));
}

// No conversion takes place: 0, 1 and "true" are refused.
bool requiredBool(const bj::object &o, std::string_view key, const Path &path) {
    const bj::value &v = required(o, key, path);
    if (!v.is_bool()) {
        typeError(v, path.key(key), "a boolean");
    }
    return v.get_bool();
}

// A whole number written without a fraction, such as 5, is taken through asInt() and becomes 5.0.
// Integers beyond 2^53 may be rounded by the cast.
double requiredNumber(const bj::object &o, std::string_view key, const Path &path) {
    const bj::value &v = required(o, key, path);
    if (v.is_double()) {
        return v.get_double();
    }
    return static_cast<double>(asInt(v, path.key(key)));
}

// Returns a reference into `o`, not a copy, so the caller has to keep `o` alive while using it.
const bj::object &requiredObject(const bj::object &o, std::string_view key, const Path &path) {
    return asObject(required(o, key, path), path.key(key));
}

const bj::array &requiredArray(const bj::object &o, std::string_view key, const Path &path) {
    return asArray(required(o, key, path), path.key(key));
}

QStringList requiredStringList(const bj::object &o, std::string_view key, const Path &path) {
    return asStringList(required(o, key, path), path.key(key));
}

// Only an absent or null member gives nullopt; a member of another kind still throws. An empty
// text is a value here, distinct from nullopt.
std::optional<QString> optionalString(const bj::object &o, std::string_view key,
                                      const Path &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return asString(*v, path.key(key));
}

std::optional<qint64> optionalInt(const bj::object &o, std::string_view key, const Path &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return asInt(*v, path.key(key));
}

std::optional<bool> optionalBool(const bj::object &o, std::string_view key, const Path &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (!v->is_bool()) {
        typeError(*v, path.key(key), "a boolean");
    }
    return v->get_bool();
}

std::optional<double> optionalNumber(const bj::object &o, std::string_view key,
                                     const Path &path) {
    // Tests presence only; requiredNumber() looks the key up again and therefore cannot report it
    // as missing.
    if (member(o, key) == nullptr) {
        return std::nullopt;
    }
    return requiredNumber(o, key, path);
}

// The optional holds a copy of the member, which stays usable after `o` is gone, at the cost of
// copying the whole subtree. optionalArray() does the same.
std::optional<bj::object> optionalObject(const bj::object &o, std::string_view key,
                                         const Path &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return asObject(*v, path.key(key));
}

std::optional<bj::array> optionalArray(const bj::object &o, std::string_view key,
                                       const Path &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return asArray(*v, path.key(key));
}

// The fallback stands in for an absent or null member, not for an empty text or a wrong kind,
// which throws. Callers cannot tell a fallback from an equal value in the document.
QString stringOr(const bj::object &o, std::string_view key, const Path &path,
                 const QString &fallback) {
    return optionalString(o, key, path).value_or(fallback);
}

qint64 intOr(const bj::object &o, std::string_view key, const Path &path, qint64 fallback) {
    return optionalInt(o, key, path).value_or(fallback);
}

} // namespace kinu::json
