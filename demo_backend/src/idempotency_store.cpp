/*
 * Turns a header value into a key and replays stored answers by scope and key. An entry goes into
 * the map without a reply before the handler runs, which is how a duplicate arriving meanwhile
 * learns that work is in progress. The mutex guards the map and is released while the handler
 * runs; afterwards the entry either receives its reply or is erased.
 */
#include "idempotency_store.h"

namespace kinu::demo {

std::optional<std::string> IdempotencyStore::keyOf(std::string_view headerValue) {
    while (!headerValue.empty() && (headerValue.front() == ' ' || headerValue.front() == '\t')) {
        headerValue.remove_prefix(1);
    }
    while (!headerValue.empty() && (headerValue.back() == ' ' || headerValue.back() == '\t')) {
        headerValue.remove_suffix(1);
    }
    // The size check rules out a lone quote, which would pass as both front and back and make
    // size() - 2 wrap around.
    if (headerValue.size() < 2 || headerValue.front() != '"' || headerValue.back() != '"') {
        return std::nullopt;
    }
    const std::string_view quoted = headerValue.substr(1, headerValue.size() - 2);
    std::string key;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        char c = quoted[i];
        if (c == '\\') {
            if (++i == quoted.size() || (quoted[i] != '"' && quoted[i] != '\\')) {
                return std::nullopt;
            }
            c = quoted[i];
        } else if (c == '"' || c < 0x20 || c > 0x7e) {
            // Non-ASCII bytes end here whether char is signed (negative, so below 0x20) or
            // unsigned (above 0x7e).
            return std::nullopt;
        }
        key.push_back(c);
    }
    if (key.empty()) {
        return std::nullopt;
    }
    return key;
}

ApiReply IdempotencyStore::once(const std::string &scope, const std::string &key,
                                const std::string &fingerprint,
                                const std::function<ApiReply()> &handle) {
    const Id id{scope, key};
    {
        const std::lock_guard lock(mutex_);
        // An existing entry is left untouched, so later requests are compared with the first
        // fingerprint.
        const auto [it, fresh] = entries_.try_emplace(id, Entry{fingerprint, std::nullopt});
        if (!fresh) {
            if (it->second.fingerprint != fingerprint) {
                return ApiReply::failure(
                    422, "This Idempotency-Key was sent before with another request");
            }
            if (!it->second.reply) {
                return ApiReply::failure(
                    409, "A request with this Idempotency-Key is still being handled");
            }
            return *it->second.reply;
        }
    }
    std::optional<ApiReply> reply;
    try {
        reply = handle();
    } catch (...) {
        settle(id, std::nullopt);
        throw;
    }
    // Passes a copy, because the reply is still returned below, even if reset() has dropped the
    // entry.
    settle(id, reply);
    return *reply;
}

void IdempotencyStore::settle(const Id &id, std::optional<ApiReply> reply) {
    const std::lock_guard lock(mutex_);
    const auto it = entries_.find(id);
    if (it == entries_.end()) {
        return; // forgotten meanwhile (reset)
    }
    if (reply) {
        it->second.reply = std::move(reply);
    } else {
        entries_.erase(it);
    }
}

void IdempotencyStore::reset() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace kinu::demo
