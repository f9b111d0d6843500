#include "json_read.h"

#include <limits>

namespace kinu::json {

JsonReadError::JsonReadError(const QString &path, const QString &problem)
    : std::runtime_error((path.isEmpty() ? problem : path + QStringLiteral(": ") + problem)
                             .toStdString())
    , m_path(path) {}

QString childPath(const QString &path, std::string_view key) {
    const QString k = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    return path.isEmpty() ? k : path + QLatin1Char('.') + k;
}

QString indexPath(const QString &path, std::size_t index) {
    return path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

bj::value parse(std::string_view text, const QString &what) {
    bj::parse_options options;
    options.max_depth = 64;
    options.allow_comments = false;
    options.allow_trailing_commas = false;
    options.allow_invalid_utf8 = false;
    boost::system::error_code ec;
    bj::value v = bj::parse(bj::string_view(text.data(), text.size()), ec, {}, options);
    if (ec) {
        throw JsonReadError(what, QStringLiteral("not valid JSON (%1)")
                                      .arg(QString::fromStdString(ec.message())));
    }
    return v;
}

QString toQString(const bj::string &s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

bj::string fromQString(const QString &s) {
    const QByteArray utf8 = s.toUtf8();
    return bj::string(bj::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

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

[[noreturn]] static void typeError(const bj::value &v, const QString &path, const char *expected) {
    throw JsonReadError(path,
                        QStringLiteral("expected %1, got %2")
                            .arg(QLatin1String(expected), QLatin1String(kindName(v))));
}

const bj::object &asObject(const bj::value &v, const QString &path) {
    if (!v.is_object()) {
        typeError(v, path, "an object");
    }
    return v.get_object();
}

const bj::array &asArray(const bj::value &v, const QString &path) {
    if (!v.is_array()) {
        typeError(v, path, "a list");
    }
    return v.get_array();
}

const bj::value *member(const bj::object &o, std::string_view key) {
    const bj::value *v = o.if_contains(bj::string_view(key.data(), key.size()));
    return (v == nullptr || v->is_null()) ? nullptr : v;
}

static const bj::value &required(const bj::object &o, std::string_view key, const QString &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        throw JsonReadError(childPath(path, key), QStringLiteral("missing"));
    }
    return *v;
}

qint64 asInt(const bj::value &v, const QString &path) {
    if (v.is_int64()) {
        return v.get_int64();
    }
    if (v.is_uint64() && v.get_uint64() <= std::uint64_t(std::numeric_limits<qint64>::max())) {
        return static_cast<qint64>(v.get_uint64());
    }
    typeError(v, path, "an integer");
}

QString asString(const bj::value &v, const QString &path) {
    if (!v.is_string()) {
        typeError(v, path, "a text");
    }
    return toQString(v.get_string());
}

QStringList asStringList(const bj::value &v, const QString &path) {
    const bj::array &a = asArray(v, path);
    QStringList out;
    out.reserve(static_cast<qsizetype>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        out.push_back(asString(a[i], indexPath(path, i)));
    }
    return out;
}

QString requiredString(const bj::object &o, std::string_view key, const QString &path) {
    return asString(required(o, key, path), childPath(path, key));
}

qint64 requiredInt(const bj::object &o, std::string_view key, const QString &path) {
    return asInt(required(o, key, path), childPath(path, key));
}

bool requiredBool(const bj::object &o, std::string_view key, const QString &path) {
    const bj::value &v = required(o, key, path);
    if (!v.is_bool()) {
        typeError(v, childPath(path, key), "a boolean");
    }
    return v.get_bool();
}

double requiredNumber(const bj::object &o, std::string_view key, const QString &path) {
    const bj::value &v = required(o, key, path);
    if (v.is_double()) {
        return v.get_double();
    }
    return static_cast<double>(asInt(v, childPath(path, key)));
}

const bj::object &requiredObject(const bj::object &o, std::string_view key, const QString &path) {
    return asObject(required(o, key, path), childPath(path, key));
}

const bj::array &requiredArray(const bj::object &o, std::string_view key, const QString &path) {
    return asArray(required(o, key, path), childPath(path, key));
}

QStringList requiredStringList(const bj::object &o, std::string_view key, const QString &path) {
    return asStringList(required(o, key, path), childPath(path, key));
}

std::optional<QString> optionalString(const bj::object &o, std::string_view key,
                                      const QString &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return asString(*v, childPath(path, key));
}

std::optional<qint64> optionalInt(const bj::object &o, std::string_view key, const QString &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return asInt(*v, childPath(path, key));
}

std::optional<bool> optionalBool(const bj::object &o, std::string_view key, const QString &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (!v->is_bool()) {
        typeError(*v, childPath(path, key), "a boolean");
    }
    return v->get_bool();
}

std::optional<double> optionalNumber(const bj::object &o, std::string_view key,
                                     const QString &path) {
    if (member(o, key) == nullptr) {
        return std::nullopt;
    }
    return requiredNumber(o, key, path);
}

std::optional<bj::object> optionalObject(const bj::object &o, std::string_view key,
                                         const QString &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return asObject(*v, childPath(path, key));
}

std::optional<bj::array> optionalArray(const bj::object &o, std::string_view key,
                                       const QString &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return asArray(*v, childPath(path, key));
}

QString stringOr(const bj::object &o, std::string_view key, const QString &path,
                 const QString &fallback) {
    return optionalString(o, key, path).value_or(fallback);
}

qint64 intOr(const bj::object &o, std::string_view key, const QString &path, qint64 fallback) {
    return optionalInt(o, key, path).value_or(fallback);
}

} // namespace kinu::json
