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

// Where a value stands in its document, e.g. "result[3].assessment_type".
// Built as a chain of cheap temporaries while reading and turned into text
// only for an error, so reading a valid document allocates nothing for it.
class Path {
public:
    Path() = default;
    Path(QString root) // implicit: a reader may be given a root name
        : m_root(std::move(root)) {}

    Path key(std::string_view key) const { return Path(this, key, 0, Kind::Key); }
    Path index(std::size_t index) const { return Path(this, {}, index, Kind::Index); }
    QString toString() const;

private:
    enum class Kind { Root, Key, Index };
    Path(const Path *parent, std::string_view key, std::size_t index, Kind kind)
        : m_parent(parent)
        , m_key(key)
        , m_index(index)
        , m_kind(kind) {}

    const Path *m_parent = nullptr;
    QString m_root;
    std::string_view m_key;
    std::size_t m_index = 0;
    Kind m_kind = Kind::Root;
};

// The memory of one parsed document while it is read: a monotonic arena on a block that each
// thread keeps between documents, so that once the block has grown to the size of the answers
// a document costs no allocation of its own (the block a fresh arena would take from the
// system, page by page, costs more than reading a small answer). Documents too large to keep a
// block for get one of their own, sized for them at once. Arenas may nest: an inner one, while
// the thread's block is in use, gets a block of its own.
class DocumentArena {
public:
    explicit DocumentArena(std::size_t textSize);
    ~DocumentArena();
    DocumentArena(const DocumentArena &) = delete;
    DocumentArena &operator=(const DocumentArena &) = delete;

    bj::storage_ptr storage() { return bj::storage_ptr(&*m_resource); }

private:
    std::optional<bj::monotonic_resource> m_resource;
    bool m_usesThreadBlock = false;
};

// Path texts for callers that build them by hand.
QString childPath(const QString &path, std::string_view key);
QString indexPath(const QString &path, std::size_t index);

// Parses JSON text with the module's limits (depth 64, no comments, no
// trailing commas, strict UTF-8). Throws JsonReadError on bad input.
bj::value parse(std::string_view text, const QString &what = QStringLiteral("body"),
                bj::storage_ptr storage = {});

QString toQString(const bj::string &s);
bj::string fromQString(const QString &s);

const bj::object &asObject(const bj::value &v, const Path &path);
const bj::array &asArray(const bj::value &v, const Path &path);

// The member under `key`, or nullptr when it is missing or null.
const bj::value *member(const bj::object &o, std::string_view key);

QString requiredString(const bj::object &o, std::string_view key, const Path &path);
// The text under `key` as it stands in the document (UTF-8), for matching it against fixed
// texts without making a QString of it.
std::string_view requiredText(const bj::object &o, std::string_view key, const Path &path);
qint64 requiredInt(const bj::object &o, std::string_view key, const Path &path);
bool requiredBool(const bj::object &o, std::string_view key, const Path &path);
double requiredNumber(const bj::object &o, std::string_view key, const Path &path);
const bj::object &requiredObject(const bj::object &o, std::string_view key, const Path &path);
const bj::array &requiredArray(const bj::object &o, std::string_view key, const Path &path);
QStringList requiredStringList(const bj::object &o, std::string_view key, const Path &path);

std::optional<QString> optionalString(const bj::object &o, std::string_view key, const Path &path);
std::optional<qint64> optionalInt(const bj::object &o, std::string_view key, const Path &path);
std::optional<bool> optionalBool(const bj::object &o, std::string_view key, const Path &path);
std::optional<double> optionalNumber(const bj::object &o, std::string_view key, const Path &path);
std::optional<bj::object> optionalObject(const bj::object &o, std::string_view key,
                                         const Path &path);
std::optional<bj::array> optionalArray(const bj::object &o, std::string_view key, const Path &path);

// Optional texts and counts with their defaults: the empty text and 0.
QString stringOr(const bj::object &o, std::string_view key, const Path &path,
                 const QString &fallback = {});
qint64 intOr(const bj::object &o, std::string_view key, const Path &path, qint64 fallback = 0);

// A JSON integer (int64, or uint64 that fits); doubles such as 12.0 are refused.
qint64 asInt(const bj::value &v, const Path &path);
QString asString(const bj::value &v, const Path &path);
QStringList asStringList(const bj::value &v, const Path &path);

// The records of a list, each read by `read`. The list is read where it lies: given an array
// (as `requiredArray` returns), it is not copied into a value first.
template <class T, class Read> QList<T> listOf(const bj::array &a, const Path &path, Read read) {
    QList<T> out;
    out.reserve(static_cast<qsizetype>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        out.push_back(read(a[i], path.index(i)));
    }
    return out;
}

template <class T, class Read> QList<T> listOf(const bj::value &v, const Path &path, Read read) {
    return listOf<T>(asArray(v, path), path, read);
}

} // namespace kinu::json
