#pragma once

// The one place where JSON types are checked. Readers of records and of the
// host configuration call these helpers so that "integers must be JSON
// integers", "a missing optional text is the empty text" and "null counts as
// missing" are written once. Every failure names the key path.

#include <boost/json.hpp>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace kinu::json {

namespace bj = boost::json;

class JsonReadError : public std::runtime_error {
public:
    JsonReadError(const QString &path, const QString &problem);
    QString path() const { return m_path; }

private:
    QString m_path;
};

// "result[3].assessment_type" style paths.
QString childPath(const QString &path, std::string_view key);
QString indexPath(const QString &path, std::size_t index);

// Parses JSON text with the module's limits (depth 64, no comments, no
// trailing commas, strict UTF-8). Throws JsonReadError on bad input.
bj::value parse(std::string_view text, const QString &what = QStringLiteral("body"));

QString toQString(const bj::string &s);
bj::string fromQString(const QString &s);

const bj::object &asObject(const bj::value &v, const QString &path);
const bj::array &asArray(const bj::value &v, const QString &path);

// The member under `key`, or nullptr when it is missing or null.
const bj::value *member(const bj::object &o, std::string_view key);

QString requiredString(const bj::object &o, std::string_view key, const QString &path);
qint64 requiredInt(const bj::object &o, std::string_view key, const QString &path);
bool requiredBool(const bj::object &o, std::string_view key, const QString &path);
double requiredNumber(const bj::object &o, std::string_view key, const QString &path);
const bj::object &requiredObject(const bj::object &o, std::string_view key, const QString &path);
const bj::array &requiredArray(const bj::object &o, std::string_view key, const QString &path);
QStringList requiredStringList(const bj::object &o, std::string_view key, const QString &path);

std::optional<QString> optionalString(const bj::object &o, std::string_view key,
                                      const QString &path);
std::optional<qint64> optionalInt(const bj::object &o, std::string_view key, const QString &path);
std::optional<bool> optionalBool(const bj::object &o, std::string_view key, const QString &path);
std::optional<double> optionalNumber(const bj::object &o, std::string_view key,
                                     const QString &path);
std::optional<bj::object> optionalObject(const bj::object &o, std::string_view key,
                                         const QString &path);
std::optional<bj::array> optionalArray(const bj::object &o, std::string_view key,
                                       const QString &path);

// Optional texts and counts with their defaults: the empty text and 0.
QString stringOr(const bj::object &o, std::string_view key, const QString &path,
                 const QString &fallback = {});
qint64 intOr(const bj::object &o, std::string_view key, const QString &path, qint64 fallback = 0);

// A JSON integer (int64, or uint64 that fits); doubles such as 12.0 are refused.
qint64 asInt(const bj::value &v, const QString &path);
QString asString(const bj::value &v, const QString &path);
QStringList asStringList(const bj::value &v, const QString &path);

template <class T>
QList<T> listOf(const bj::value &v, const QString &path,
                const std::function<T(const bj::value &, const QString &)> &read) {
    const bj::array &a = asArray(v, path);
    QList<T> out;
    out.reserve(static_cast<qsizetype>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        out.push_back(read(a[i], indexPath(path, i)));
    }
    return out;
}

} // namespace kinu::json
