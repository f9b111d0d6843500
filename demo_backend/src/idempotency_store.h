#pragma once

#include "api_reply.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kinu::demo {

// The answers of the requests that came with an "Idempotency-Key", so that a
// request sent again (its first answer lost on the way) is not handled twice.
// Keys are kept per scope, the caller that sent them (its API key and the
// user the request names): a key seen before in its scope gets the first
// answer and nothing is handled; the same key with another request (method,
// path, query or body) is refused with 422, and one that arrives while the
// first is still being handled with 409. A request whose handling throws
// leaves nothing behind: sent again, it is handled anew.
class IdempotencyStore {
public:
    // The key a header value carries: a structured-field string ("...", in
    // which \" and \\ stand for a quote and a backslash, printable ASCII
    // only), not empty. None when the value is no such string.
    static std::optional<std::string> keyOf(std::string_view headerValue);

    // `handle`'s answer the first time `key` comes in `scope` with
    // `fingerprint`, the stored answer after that. Safe to call from several
    // server threads at once; `handle` runs without the store's lock.
    ApiReply once(const std::string &scope, const std::string &key, const std::string &fingerprint,
                  const std::function<ApiReply()> &handle);
    // Forgets every key.
    void reset();

private:
    struct Entry {
        std::string fingerprint;
        std::optional<ApiReply> reply; // none while the first is being handled
    };
    using Id = std::pair<std::string, std::string>;

    void settle(const Id &id, std::optional<ApiReply> reply);

    std::mutex mutex_;
    std::map<Id, Entry> entries_;
};

} // namespace kinu::demo
