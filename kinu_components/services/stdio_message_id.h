#pragma once

#include <boost/json/value.hpp>

#include <QtCore/QByteArrayView>

#include <string>

namespace kinu {

// The id of a host's line as the module's reply carries it back: a text, or a
// number exactly as the host wrote it. Read into a double, a number beyond the
// 64-bit range would come back rounded (-9223372036854775809 as
// -9.223372036854776E18) and 1.0 as 1E0, and the host could not match the
// reply to its call.
class StdioMessageId {
public:
    // No id: the line gets no reply.
    StdioMessageId() = default;

    // The id `id` of `line`, a line that parsed: none unless it is a text or a
    // finite number (a number too large for a double, such as 1e400, is read
    // as infinite and is no id the host could have meant).
    static StdioMessageId of(const boost::json::value &id, QByteArrayView line);
    // The top-level id of a line that does not parse as a whole (cut short,
    // nested too deep, broken further on), so that the host still learns which
    // of its messages was refused; none when it has no usable one. `complete`
    // is false for the kept start of a line that was too long.
    static StdioMessageId scan(QByteArrayView line, bool complete);

    bool isNone() const { return m_json.empty(); }
    // `fields` with this id as their first member, as one line of JSON text
    // (without the line break).
    std::string replyText(const boost::json::object &fields) const;

private:
    explicit StdioMessageId(std::string json)
        : m_json(std::move(json)) {}

    // The id as JSON text, written into the reply as it stands.
    std::string m_json;
};

} // namespace kinu
