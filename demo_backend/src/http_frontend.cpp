#include "http_frontend.h"

#include "api_router.h"
#include "byte_range.h"
#include "fault_table.h"
#include "media_library.h"
#include "request_journal.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

namespace json = boost::json;

namespace kinu::demo {

namespace {

constexpr const char *kJsonType = "application/json; charset=utf-8";
constexpr size_t kChunkSize = 64 * 1024;
constexpr std::string_view kBasePlaceholder = "{{base}}";

// What to send back: a status, headers, and either a text body or a slice of
// a media file.
struct Outgoing {
    int status = 200;
    std::string contentType = kJsonType;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // When set, the reply is fileLength bytes of this file from fileOffset on, and body is
    // ignored.
    std::optional<std::filesystem::path> file;
    uint64_t fileOffset = 0;
    uint64_t fileLength = 0;
};

// Hands out the bytes of an Outgoing body in the pieces the server asks for.
class BodySource {
public:
    // Moves the text out of the given reply, so its size must be read beforehand.
    explicit BodySource(Outgoing &out)
        : text_(std::move(out.body))
        , fileOffset_(out.fileOffset) {
        if (out.file) {
            file_.open(*out.file, std::ios::binary);
        }
    }

    std::string_view read(uint64_t offset, size_t length) {
        if (!file_.is_open()) {
            // substr throws if offset lies past the end, but send() asks only below its limit.
            return std::string_view(text_).substr(offset, length);
        }
        buffer_.resize(length);
        // offset counts from the start of the slice, so byte 10 of a range that begins at 800 is
        // read at file position 810.
        file_.seekg(static_cast<std::streamoff>(fileOffset_ + offset));
        file_.read(buffer_.data(), static_cast<std::streamsize>(length));
        // gcount is less than length if the file ended early. The view points into buffer_ and
        // holds only until the next read.
        return std::string_view(buffer_.data(), static_cast<size_t>(file_.gcount()));
    }

private:
    std::string text_;
    std::ifstream file_;
    uint64_t fileOffset_;
    std::vector<char> buffer_;
};

Outgoing jsonReply(const ApiReply &reply, std::string_view baseUrl) {
    const std::string serialized = json::serialize(reply.body);
    // One pass that appends the pieces: replacing in place would move the
    // whole tail for every media address of a large list.
    std::string text;
    text.reserve(serialized.size());
    size_t from = 0;
    for (size_t at = serialized.find(kBasePlaceholder); at != std::string::npos;
         at = serialized.find(kBasePlaceholder, from)) {
        // "{{base}}/media/a.png" becomes baseUrl followed by "/media/a.png". from then points just
        // past the braces, and the inserted text is never searched.
        text.append(serialized, from, at - from);
        text.append(baseUrl);
        from = at + kBasePlaceholder.size();
    }
    text.append(serialized, from, std::string::npos);
    Outgoing out;
    out.status = reply.status;
    out.body = std::move(text);
    return out;
}

bool isServerAddedHeader(const std::string &name) {
    // httplib adds these to the request's headers itself, and a record should hold what the client
    // sent.
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
           name == "LOCAL_PORT";
}

RecordedRequest recordOf(const httplib::Request &request) {
    RecordedRequest record;
    record.method = request.method;
    record.path = request.path;
    // path has no query, so the raw text is cut from target: "/a?x=1" gives "x=1".
    if (const auto mark = request.target.find('?'); mark != std::string::npos) {
        record.query = request.target.substr(mark + 1);
    }
    record.params.insert(request.params.begin(), request.params.end());
    for (const auto &[name, value] : request.headers) {
        if (!isServerAddedHeader(name)) {
            record.headers.emplace_back(name, value);
        }
    }
    record.body = request.body;
    return record;
}

Outgoing mediaReply(const MediaLibrary &media, const httplib::Request &request) {
    // httplib passes HEAD requests to the handlers registered with Get, so both methods can arrive
    // here as reads.
    if (request.method != "GET" && request.method != "HEAD") {
        return jsonReply(ApiReply::failure(405, "Media is read with GET"), "");
    }
    // std::size counts the closing null, hence the 1: seven characters are cut and
    // "/media/a/b.png" becomes "a/b.png".
    const auto file =
        media.resolve(std::string_view(request.path).substr(std::size("/media/") - 1));
    if (!file) {
        return jsonReply(ApiReply::failure(404, "No media " + request.path), "");
    }
    const uint64_t size = std::filesystem::file_size(*file);
    // Without the header get_header_value returns an empty string, which parse() answers with the
    // whole file.
    const auto range = ByteRange::parse(request.get_header_value("Range"), size);
    Outgoing out;
    out.contentType = MediaLibrary::contentType(*file);
    out.headers.emplace_back("Accept-Ranges", "bytes");
    switch (range.kind) {
    case ByteRange::Kind::Whole:
        out.file = file;
        out.fileLength = size;
        break;
    case ByteRange::Kind::Partial:
        out.status = 206;
        out.file = file;
        out.fileOffset = range.first;
        out.fileLength = range.length;
        // The last byte is inclusive: first 800 and length 200 of 1000 bytes give "bytes
        // 800-999/1000". A partial range is never empty, so the subtraction cannot wrap.
        out.headers.emplace_back("Content-Range",
                                 "bytes " + std::to_string(range.first) + "-" +
                                     std::to_string(range.first + range.length - 1) + "/" +
                                     std::to_string(size));
        break;
    case ByteRange::Kind::Unsatisfiable:
        out.status = 416;
        // No file is set, so the body stays empty and this header tells the client the real size.
        out.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        break;
    }
    return out;
}

// The user a request names, the other half of an idempotency key's scope: its
// "user_id" parameter, or the "user_id" of its JSON body (of the body's first
// entry when it is a list); empty when it names none.
std::string userNamed(const ApiRequest &request) {
    if (const auto user = request.param("user_id")) {
        return *user;
    }
    boost::system::error_code error;
    const json::value body = json::parse(request.body, error);
    const json::value *entry = &body;
    if (!error && body.is_array() && !body.as_array().empty()) {
        entry = &body.as_array().front();
    }
    if (error || !entry->is_object()) {
        return {};
    }
    const json::value *user = entry->as_object().if_contains("user_id");
    return user != nullptr && user->is_string() ? std::string(user->as_string()) : std::string();
}

// What a repeated key must repeat: the method, path, query and body.
std::string fingerprintOf(const ApiRequest &request) {
    std::string text = request.method + ' ' + request.path;
    for (const auto &[name, value] : request.params) {
        text += '\n' + name + '=' + value;
    }
    return text + "\n\n" + request.body;
}

// A body cut off in the middle: a JSON text loses its closing brackets, so it
// no longer parses.
void malform(Outgoing &out) {
    if (out.file) {
        // Reads the slice into memory and drops the file, so that send() uses the shortened body
        // instead.
        BodySource whole(out);
        out.body = std::string(whole.read(0, out.fileLength));
        out.file.reset();
    }
    // The 7 characters {"a":1} become the 3 characters {"a. A body of 0 or 1 characters has no
    // useful half, so it becomes a lone bracket.
    out.body = out.body.size() > 1 ? out.body.substr(0, out.body.size() / 2) : "{";
}

// A body's pace on a slow link: when each byte may leave.
class Pace {
public:
    explicit Pace(int bytesPerSecond)
        : bytesPerSecond_(bytesPerSecond) {}

    // Pieces of a fiftieth of a second, so that the body arrives evenly.
    size_t pieceSize(size_t wanted) const {
        return bytesPerSecond_ > 0 ? std::min<size_t>(wanted, std::max(1, bytesPerSecond_ / 50))
                                   : wanted;
    }
    // Waits until the byte at `offset` is due, counted from the first piece.
    void waitFor(uint64_t offset) {
        if (bytesPerSecond_ <= 0) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!start_) {
            start_ = now;
        }
        const auto due =
            *start_ + std::chrono::microseconds(offset * 1'000'000 / uint64_t(bytesPerSecond_));
        std::this_thread::sleep_until(due);
    }

private:
    int bytesPerSecond_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

void send(const std::string &path, Outgoing out, const Fault &fault, RequestJournal &journal,
          httplib::Response &response) {
    const bool dropConnection = fault.dropConnection;
    response.status = out.status;
    for (const auto &[name, value] : out.headers) {
        response.set_header(name, value);
    }
    const uint64_t total = out.file ? out.fileLength : out.body.size();
    if (total == 0) {
        response.set_content("", out.contentType);
        return;
    }
    const uint64_t limit = dropConnection ? total / 2 : total;
    auto source = std::make_shared<BodySource>(out);
    auto pace = std::make_shared<Pace>(fault.bytesPerSecond);
    response.set_content_provider(
        total, out.contentType,
        [source, pace, limit, path, &journal](size_t offset, size_t length,
                                              httplib::DataSink &sink) {
            if (offset >= limit) {
                return false; // the server closes the connection mid-body
            }
            const auto wanted = pace->pieceSize(
                static_cast<size_t>(std::min<uint64_t>({length, kChunkSize, limit - offset})));
            pace->waitFor(offset);
            const std::string_view chunk = source->read(offset, wanted);
            if (chunk.size() != wanted) {
                return false;
            }
            // Counted before the write: once written, the client may ask for
            // the count before this thread gets to it.
            journal.addBytesServed(path, chunk.size());
            return sink.write(chunk.data(), chunk.size());
        });
}

} // namespace

HttpFrontend::HttpFrontend(std::string apiKey, ApiRouter &router, const MediaLibrary &media,
                           RequestJournal &journal, const FaultTable &faults)
    : apiKey_(std::move(apiKey))
    , router_(router)
    , media_(media)
    , journal_(journal)
    , faults_(faults) {}

void HttpFrontend::install(httplib::Server &server) {
    server.set_pre_routing_handler([](const httplib::Request &request, httplib::Response &) {
        // Byte ranges are answered here (media only, clamped to the file's
        // end). Left in place, the server library would apply the Range
        // header a second time to every reply.
        const_cast<httplib::Request &>(request).ranges.clear();
        // Unhandled lets the server go on to the handlers registered below.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
        handle(request, response);
    };
    // The pattern matches any path, since handle() does the routing itself and so can record
    // unknown paths and apply faults to them.
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Patch(".*", handler);
    server.Delete(".*", handler);
    server.Options(".*", handler);
}

void HttpFrontend::handle(const httplib::Request &request, httplib::Response &response) {
    // Matched before it is recorded: a release that follows the request's
    // appearance in the journal lets it go even if it has not begun to wait.
    const FaultTable::Match match = faults_.match(request.path);
    const Fault &fault = match.fault;
    journal_.record(recordOf(request));
    if (fault.hold) {
        faults_.waitForRelease(match);
    }
    if (fault.delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
    }
    Outgoing out;
    try {
        if (fault.status != 0) {
            out = jsonReply(ApiReply::failure(fault.status, "Injected fault"), baseUrl_);
        } else if (request.path.starts_with("/api/")) {
            if (request.get_header_value("Authorization") != "Apikey " + apiKey_) {
                out = jsonReply(ApiReply::failure(401, "Missing or wrong API key"), baseUrl_);
            } else {
                const ApiRequest api{request.method,
                                     request.path,
                                     {request.params.begin(), request.params.end()},
                                     request.body};
                out = jsonReply(answer(api, request), baseUrl_);
            }
        } else if (request.path.starts_with("/media/")) {
            out = mediaReply(media_, request);
        } else {
            out = jsonReply(ApiReply::failure(404, "Not found"), baseUrl_);
        }
    } catch (const std::exception &error) {
        out = jsonReply(ApiReply::failure(500, std::string("Internal error: ") + error.what()),
                        baseUrl_);
    }
    if (fault.malformedBody) {
        malform(out);
    }
    send(request.path, std::move(out), fault, journal_, response);
}

ApiReply HttpFrontend::answer(const ApiRequest &api, const httplib::Request &request) {
    if (api.method != "POST" || !request.has_header("Idempotency-Key")) {
        return router_.handle(api);
    }
    const auto key = IdempotencyStore::keyOf(request.get_header_value("Idempotency-Key"));
    if (!key) {
        return ApiReply::failure(400, "The Idempotency-Key is not a quoted string");
    }
    return idempotency_.once(apiKey_ + '\n' + userNamed(api), *key, fingerprintOf(api),
                             [&] { return router_.handle(api); });
}

} // namespace kinu::demo
