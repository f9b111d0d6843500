/*
 * Keeps the id of a host message as JSON text, so that a reply can repeat a number digit for
 * digit, which a parsed value cannot promise. For a line that parsed, the id is taken from its
 * value and, for numbers, from a second pass of the scanner over the line; for a line that was
 * refused, the scanner alone looks for an id. Both ways end in text that replyText puts in front
 * of the reply's fields.
 */
#include "services/stdio_message_id.h"

#include "services/stdio_host_channel.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

#include <cmath>
#include <optional>

namespace kinu {

namespace {

// Finds the top-level "id" of a line and keeps a number's text as it was
// written. `First` stops at the first id, or at the first thing that rules one
// out (a line that does not parse may be broken anywhere after it); `Last`
// reads a line that parsed to its end and keeps the last id that is a number,
// the one the parsed object holds when a key is repeated.
class TopLevelIdScanner {
public:
    enum class Mode { First, Last };

    // The parser requires these limits of its handler. They are left open because the channel
    // already bounds the length of a line.
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);

    explicit TopLevelIdScanner(Mode mode)
        : m_mode(mode) {}

    const std::optional<boost::json::value> &id() const { return m_id; }
    // The text of the id when it is a number.
    const std::string &numberText() const { return m_numberText; }

    bool on_document_begin(boost::json::error_code &) { return true; }
    bool on_document_end(boost::json::error_code &) { return true; }
    bool on_object_begin(boost::json::error_code &ec) {
        // An object as the id is unusable, so the first-id search ends with none. The last-id
        // search goes on, as a repeated key may still bring a number.
        if (atIdValue() && m_mode == Mode::First) {
            return stop(ec);
        }
        ++m_depth;
        return true;
    }
    bool on_object_end(std::size_t, boost::json::error_code &) {
        --m_depth;
        return true;
    }
    bool on_array_begin(boost::json::error_code &ec) {
        // A top-level array, like any other top-level value that is not an object, cannot carry an
        // id.
        if (m_depth == 0 || (atIdValue() && m_mode == Mode::First)) {
            return stop(ec);
        }
        ++m_depth;
        return true;
    }
    bool on_array_end(std::size_t, boost::json::error_code &) {
        --m_depth;
        return true;
    }
    bool on_key_part(boost::json::string_view part, std::size_t, boost::json::error_code &) {
        // Only keys of the outermost object count: in {"a":{"id":1},"id":2} the id is 2. A key may
        // arrive in pieces, so it is compared once on_key has brought the last one.
        if (m_depth == 1) {
            m_text.append(part.data(), part.size());
        }
        return true;
    }
    bool on_key(boost::json::string_view part, std::size_t, boost::json::error_code &) {
        if (m_depth == 1) {
            m_text.append(part.data(), part.size());
            m_expectingId = m_text == "id";
            m_text.clear();
        }
        return true;
    }
    bool on_string_part(boost::json::string_view part, std::size_t, boost::json::error_code &ec) {
        if (m_depth == 0) {
            return stop(ec);
        }
        if (atIdValue() && m_mode == Mode::First) {
            m_text.append(part.data(), part.size());
        }
        return true;
    }
    bool on_string(boost::json::string_view part, std::size_t, boost::json::error_code &ec) {
        if (m_depth == 0) {
            return stop(ec);
        }
        // Text ids matter only to the first-id search; StdioMessageId::of scans again for numbers
        // alone.
        if (atIdValue() && m_mode == Mode::First) {
            m_text.append(part.data(), part.size());
            m_id = boost::json::value(boost::json::string(m_text));
            return stop(ec);
        }
        return true;
    }
    bool on_number_part(boost::json::string_view part, boost::json::error_code &) {
        // Holds the leading digits of a number reported in pieces; number_value puts them before
        // the final piece.
        if (atIdValue()) {
            m_numberPart.append(part.data(), part.size());
        }
        return true;
    }
    bool on_int64(std::int64_t number, boost::json::string_view text, boost::json::error_code &ec) {
        return number_value(boost::json::value(number), text, ec);
    }
    bool on_uint64(std::uint64_t number, boost::json::string_view text,
                   boost::json::error_code &ec) {
        return number_value(boost::json::value(number), text, ec);
    }
    bool on_double(double number, boost::json::string_view text, boost::json::error_code &ec) {
        return number_value(boost::json::value(number), text, ec);
    }
    bool on_bool(bool, boost::json::error_code &ec) { return other_value(ec); }
    bool on_null(boost::json::error_code &ec) { return other_value(ec); }
    bool on_comment_part(boost::json::string_view, boost::json::error_code &) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code &) { return true; }

private:
    // m_expectingId stays set until the next top-level key, so the depth check is what keeps
    // values nested inside the id from being taken for it.
    bool atIdValue() const { return m_depth == 1 && m_expectingId; }
    // A handler that returns false must set an error code; this one merely ends the parse, and
    // scanned does not look at it.
    bool stop(boost::json::error_code &ec) {
        ec = boost::json::error::exception;
        return false;
    }
    bool number_value(boost::json::value number, boost::json::string_view text,
                      boost::json::error_code &ec) {
        if (m_depth == 0) {
            return stop(ec);
        }
        if (!atIdValue()) {
            return true;
        }
        // The exchange also empties the collected part, so a repeated id starts with no digits
        // left from the one before.
        m_numberText = std::exchange(m_numberPart, {});
        m_numberText.append(text.data(), text.size());
        m_id = std::move(number);
        return m_mode == Mode::Last || stop(ec);
    }
    bool other_value(boost::json::error_code &ec) {
        if (m_depth == 0 || (atIdValue() && m_mode == Mode::First)) {
            return stop(ec);
        }
        return true;
    }

    Mode m_mode;
    // 0 is outside any value, 1 is inside the top-level object.
    int m_depth = 0;
    bool m_expectingId = false;
    // Shared by top-level keys and a text id; on_key clears it before the value begins.
    std::string m_text;
    std::string m_numberPart;
    std::string m_numberText;
    std::optional<boost::json::value> m_id;
};

// Uses the depth limit of the real parse; an id that stands before the part nested too deeply is
// still found.
boost::json::parse_options scanOptions() {
    boost::json::parse_options options;
    options.max_depth = StdioHostChannel::maxJsonDepth;
    return options;
}

// The returned reference points into the parser, which the caller must keep alive.
const TopLevelIdScanner &scanned(boost::json::basic_parser<TopLevelIdScanner> &parser,
                                 QByteArrayView line, bool complete) {
    boost::json::error_code ec;
    // With complete false, a number that touches the end of the text is left open, so a cut
    // through 1234 does not yield the id 12. With complete true, the end of the line also ends the
    // number.
    parser.write_some(!complete, line.data(), static_cast<std::size_t>(line.size()), ec);
    return parser.handler();
}

// Accepts texts and finite numbers; null, booleans, arrays and objects cannot serve as an id.
bool isUsable(const boost::json::value &id) {
    if (id.is_double()) {
        return std::isfinite(id.get_double());
    }
    return id.is_number() || id.is_string();
}

} // namespace

StdioMessageId StdioMessageId::of(const boost::json::value &id, QByteArrayView line) {
    if (!isUsable(id)) {
        return {};
    }
    if (id.is_number()) {
        boost::json::basic_parser<TopLevelIdScanner> parser(scanOptions(),
                                                            TopLevelIdScanner::Mode::Last);
        // When the key is repeated, the parsed object holds the last value, so the digits must
        // come from the last number as well.
        const TopLevelIdScanner &scanner = scanned(parser, line, true);
        if (scanner.id() && !scanner.numberText().empty()) {
            return StdioMessageId(scanner.numberText());
        }
    }
    // Serializing gives a text id its quotes and escapes back.
    return StdioMessageId(boost::json::serialize(id));
}

StdioMessageId StdioMessageId::scan(QByteArrayView line, bool complete) {
    boost::json::basic_parser<TopLevelIdScanner> parser(scanOptions(),
                                                        TopLevelIdScanner::Mode::First);
    const TopLevelIdScanner &scanner = scanned(parser, line, complete);
    if (!scanner.id() || !isUsable(*scanner.id())) {
        return {};
    }
    if (scanner.id()->is_number()) {
        return StdioMessageId(scanner.numberText());
    }
    return StdioMessageId(boost::json::serialize(*scanner.id()));
}

// Joins texts, since passing the id through a JSON value could change its digits. For id 1 and
// {"result":null} the opening brace of the fields is dropped, giving {"id":1,"result":null}; empty
// fields serialize to two characters and give {"id":1}. Callers check isNone first, as an empty id
// would not make valid JSON.
std::string StdioMessageId::replyText(const boost::json::object &fields) const {
    std::string text = "{\"id\":" + m_json;
    const std::string rest = boost::json::serialize(fields);
    if (rest.size() > 2) {
        text.push_back(',');
        text.append(rest, 1, std::string::npos);
    } else {
        text.push_back('}');
    }
    return text;
}

} // namespace kinu
