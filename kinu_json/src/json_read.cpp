/*
 * Turns JSON text into Boost.JSON values and reads typed fields out of them, raising JsonReadError
 * with the place in the document when something does not fit. A caller parses once, then hands
 * objects to the required, optional and fallback readers along with a Path that grows by one step
 * per key or index. Those readers look keys up through member() and convert through asInt,
 * asString and their siblings, so a null member counts as absent throughout. Two pieces of
 * per-thread state speed this up: a memory block reused between documents and a hint of where the
 * next key probably sits.
 */
#include "kinu_json/json_read.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace kinu::json {

// With path "plan.days" and problem "missing", what() gives "plan.days: missing"; an empty path
// gives the problem alone, without the colon.
JsonReadError::JsonReadError(const QString &path, const QString &problem)
    : std::runtime_error(
          (path.isEmpty() ? problem : path + QStringLiteral(": ") + problem).toStdString())
    , m_path(path) {}

// Builds the text by recursion through the parents, so the cost is paid only when the text is
// wanted, and each parent must still be alive at that moment. Root "plan", key "days", index 2
// gives "plan.days[2]"; with an empty root the key stands without a leading dot.
QString Path::toString() const {
    switch (m_kind) {
    case Kind::Root:
        return m_root;
    case Kind::Key: {
        const QString parent = m_parent->toString();
        const QString k = QString::fromUtf8(m_key.data(), static_cast<qsizetype>(m_key.size()));
        return parent.isEmpty() ? k : parent + QLatin1Char('.') + k;
    }
    case Kind::Index:
        return m_parent->toString() + QLatin1Char('[') + QString::number(m_index) +
               QLatin1Char(']');
    }
    return {};
}

namespace {

// A parsed document takes about this many times the bytes of its text (values, object tables,
// keys and long strings), plus a little for a small one.
constexpr std::size_t kDocumentPerTextByte = 3;
constexpr std::size_t kDocumentBase = 16 * 1024;
// The largest block a thread keeps between documents.
constexpr std::size_t kKeptBlock = 8 * 1024 * 1024;

// The block one thread lends to one arena at a time; inUse makes an arena created while another
// holds the block take its memory elsewhere.
struct ThreadBlock {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size = 0;
    bool inUse = false;
};

thread_local ThreadBlock t_block;

} // namespace

DocumentArena::DocumentArena(std::size_t textSize) {
    // A text of 1,000,000 bytes asks for 16,384 + 3,000,000 = 3,016,384 bytes. Texts above about
    // 2.79 million bytes pass kKeptBlock and so leave the thread's block alone.
    const std::size_t wanted = kDocumentBase + kDocumentPerTextByte * textSize;
    if (t_block.inUse || wanted > kKeptBlock) {
        m_resource.emplace();
        return;
    }
    if (t_block.size < wanted) {
        // Grown in steps, so that slowly growing answers do not replace it each time.
        const std::size_t size = std::min(kKeptBlock, std::max(wanted, t_block.size * 2));
        // Replacing the block is allowed only because inUse is false here: no arena still points
        // into the old one. The size is recorded after the allocation, so a throwing new leaves
        // the old pair consistent.
        t_block.bytes.reset(new unsigned char[size]);
        t_block.size = size;
    }
    t_block.inUse = true;
    m_usesThreadBlock = true;
    m_resource.emplace(t_block.bytes.get(), t_block.size);
}

// The resource must go before the flag is cleared, because the next arena on this thread may reuse
// or replace the block. Nothing allocated from the arena may outlive it, and it must be destroyed
// on the thread that made it, as t_block here is the current thread's.
DocumentArena::~DocumentArena() {
    m_resource.reset();
    if (m_usesThreadBlock) {
        t_block.inUse = false;
    }
}

QString childPath(const QString &path, std::string_view key) {
    // The temporary root lives until the end of the full expression, so toString can still follow
    // the parent pointer to it.
    return Path(path).key(key).toString();
}

QString indexPath(const QString &path, std::size_t index) {
    return Path(path).index(index).toString();
}

// Strict JSON only: comments, trailing commas, invalid UTF-8 and nesting deeper than 64 levels all
// end up in `ec`, which is rethrown with `what` in the place of the path. The values are allocated
// from `storage`.
bj::value parse(std::string_view text, const QString &what, bj::storage_ptr storage) {
    bj::parse_options options;
    options.max_depth = 64;
    options.allow_comments = false;
    options.allow_trailing_commas = false;
    options.allow_invalid_utf8 = false;
    boost::system::error_code ec;
    bj::value v =
        bj::parse(bj::string_view(text.data(), text.size()), ec, std::move(storage), options);
    if (ec) {
        throw JsonReadError(
            what, QStringLiteral("not valid JSON (%1)").arg(QString::fromStdString(ec.message())));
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

// The phrases complete "expected ..., got ...". Both integer kinds share one, since signed or
// unsigned is only how the parser stored the number.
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

// Being [[noreturn]], it lets callers such as asInt end without a return value.
[[noreturn]] static void typeError(const bj::value &v, const Path &path, const char *expected) {
    throw JsonReadError(path.toString(),
                        QStringLiteral("expected %1, got %2")
                            .arg(QLatin1String(expected), QLatin1String(kindName(v))));
}

// The reference points into `v`, so it is valid only as long as the document is.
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

// Readers ask for the keys of a record mostly in the order the backend writes them: the member
// after the one found last in the same object (the first one, in another object) is tried
// first, before a search of the object.
namespace {
// `object` is only compared, not followed, so an address left over from a destroyed document does
// no harm: a wrong guess fails the size or key check in member().
struct MemberHint {
    const bj::object *object = nullptr;
    std::size_t next = 0;
};
thread_local MemberHint t_hint;
} // namespace

// For members id, name, sets: asking for id hits position 0 and sets the hint to 1; asking for an
// absent note searches in vain and leaves the hint; asking for name then hits position 1 at once.
const bj::value *member(const bj::object &o, std::string_view key) {
    const bj::value *v = nullptr;
    MemberHint &hint = t_hint;
    // A record read afresh starts at its first member.
    const std::size_t next = hint.object == &o ? hint.next : 0;
    if (next < o.size()) {
        const bj::key_value_pair &candidate = *(o.begin() + next);
        if (std::string_view(candidate.key().data(), candidate.key().size()) == key) {
            v = &candidate.value();
            hint = {&o, next + 1};
        }
    }
    if (v == nullptr) {
        const auto it = o.find(bj::string_view(key.data(), key.size()));
        if (it != o.end()) {
            v = &it->value();
            hint = {&o, static_cast<std::size_t>(it - o.begin()) + 1};
        }
    }
    // JSON null is reported like a missing key, so required readers throw "missing" and optional
    // ones return nullopt.
    return (v == nullptr || v->is_null()) ? nullptr : v;
}

static const bj::value &required(const bj::object &o, std::string_view key, const Path &path) {
    const bj::value *v = member(o, key);
    if (v == nullptr) {
        throw JsonReadError(path.key(key).toString(), QStringLiteral("missing"));
    }
    return *v;
}

// 9223372036854775807 is returned, while 9223372036854775808 (stored unsigned) and 1e30 (stored as
// a real) are "out of range". 1.5 and 3.0 are type errors, because a real below the bound is not
// accepted even when whole.
qint64 asInt(const bj::value &v, const Path &path) {
    if (v.is_int64()) {
        return v.get_int64();
    }
    if (v.is_uint64() && v.get_uint64() <= std::uint64_t(std::numeric_limits<qint64>::max())) {
        return static_cast<qint64>(v.get_uint64());
    }
    // A whole number past 64 bits: an integer the parser keeps as unsigned,
    // or beyond that as a real; either way the number, not its type, is wrong.
    constexpr double kInt64Bound = 9223372036854775808.0; // 2^63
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

QStringList asStringList(const bj::value &v, const Path &path) {
    const bj::array &a = asArray(v, path);
    QStringList out;
    out.reserve(static_cast<qsizetype>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The index in the path names the bad item, as in "tags[1]: expected a text, got an
        // integer". A null item is an error here, unlike a null member.
        out.push_back(asString(a[i], path.index(i)));
    }
    return out;
}

QString requiredString(const bj::object &o, std::string_view key, const Path &path) {
    return asString(required(o, key, path), path.key(key));
}

// Returns a view into the document without converting or copying, so it must not be kept longer
// than the object.
std::string_view requiredText(const bj::object &o, std::string_view key, const Path &path) {
    const bj::value &v = required(o, key, path);
    if (!v.is_string()) {
        typeError(v, path.key(key), "a text");
    }
    const bj::string &text = v.get_string();
    return {text.data(), text.size()};
}

qint64 requiredInt(const bj::object &o, std::string_view key, const Path &path) {
    return asInt(required(o, key, path), path.key(key));
}

bool requiredBool(const bj::object &o, std::string_view key, const Path &path) {
    const bj::value &v = required(o, key, path);
    if (!v.is_bool()) {
        typeError(v, path.key(key), "a boolean");
    }
    return v.get_bool();
}

double requiredNumber(const bj::object &o, std::string_view key, const Path &path) {
    const bj::value &v = required(o, key, path);
    if (v.is_double()) {
        return v.get_double();
    }
    // Integers are accepted too, so 5 reads as 5.0; going through asInt keeps its limit of 64
    // signed bits.
    return static_cast<double>(asInt(v, path.key(key)));
}

const bj::object &requiredObject(const bj::object &o, std::string_view key, const Path &path) {
    return asObject(required(o, key, path), path.key(key));
}

const bj::array &requiredArray(const bj::object &o, std::string_view key, const Path &path) {
    return asArray(required(o, key, path), path.key(key));
}

QStringList requiredStringList(const bj::object &o, std::string_view key, const Path &path) {
    return asStringList(required(o, key, path), path.key(key));
}

std::optional<QString> optionalString(const bj::object &o, std::string_view key, const Path &path) {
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

std::optional<double> optionalNumber(const bj::object &o, std::string_view key, const Path &path) {
    if (member(o, key) == nullptr) {
        return std::nullopt;
    }
    // Absent and null are ruled out above, so the call can fail only on the value's type or range.
    return requiredNumber(o, key, path);
}

// Returns a copy of the object, where requiredObject gives a reference into the document; nested
// data is copied with it.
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

// The fallback replaces only an absent or null member. An empty text is kept, and a value of
// another type still throws.
QString stringOr(const bj::object &o, std::string_view key, const Path &path,
                 const QString &fallback) {
    return optionalString(o, key, path).value_or(fallback);
}

// A present 0 is kept rather than replaced, and a number out of range throws instead of giving the
// fallback.
qint64 intOr(const bj::object &o, std::string_view key, const Path &path, qint64 fallback) {
    return optionalInt(o, key, path).value_or(fallback);
}

} // namespace kinu::json
