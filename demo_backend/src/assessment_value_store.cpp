/*
 * Keeps each user's assessment records in memory, starting from a seed document that stays
 * unchanged so that it can be loaded again. The public methods take the mutex and then work
 * through private helpers, which do not lock and rely on the caller holding it. Results are handed
 * out as copies, so callers can use them after the lock is released.
 */
#include "assessment_value_store.h"

#include "json_access.h"

#include <algorithm>

namespace json = boost::json;

namespace kinu::demo {

namespace {

constexpr int64_t kFirstRecordId = 7001;
constexpr int64_t kFirstKinuUserId = 4001;

// A missing key and an explicit null both give no value; any other non-text throws.
std::optional<std::string> optionalText(const json::object &object, std::string_view key) {
    const auto *value = object.if_contains(key);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        throw JsonShapeError(quotedKey(key) + " must be a text or null");
    }
    return std::string(value->get_string());
}

json::value textOrNull(const std::optional<std::string> &text) {
    return text ? json::value(*text) : json::value(nullptr);
}

} // namespace

// Loads without the lock, as no other thread can know the object yet.
AssessmentValueStore::AssessmentValueStore(json::value seed)
    : seed_(std::move(seed)) {
    load();
}

// Also restarts both id counters, so the same calls after a reset produce the same ids again.
void AssessmentValueStore::load() {
    const auto &root = asObject(seed_, "assessment values");
    partnerId_ = intMember(root, "partner_id");
    users_.clear();
    nextRecordId_ = kFirstRecordId;
    nextKinuUserId_ = kFirstKinuUserId;
    for (const auto &entry : arrayMember(root, "users")) {
        const auto &seeded = asObject(entry, "seeded user");
        const std::string userId = stringMember(seeded, "user_id");
        UserValues values{intMember(seeded, "kinu_user_id"), {}};
        // Keeps new users clear of seeded ids: a seeded 4010 moves the next id to 4011, while one
        // below the counter leaves it alone.
        nextKinuUserId_ = std::max(nextKinuUserId_, values.kinuUserId + 1);
        for (const auto &item : arrayMember(seeded, "values")) {
            const auto &value = asObject(item, "seeded value");
            const Answer answer{intMember(value, "assessment_id"), optionalText(value, "value"),
                                optionalText(value, "left_value"),
                                optionalText(value, "right_value")};
            values.records.push_back(makeRecord(userId, values.kinuUserId, answer));
        }
        users_[userId] = std::move(values);
    }
}

// Creates an unknown user with the next free id. The reference stays valid while other users are
// added, because map nodes do not move.
AssessmentValueStore::UserValues &AssessmentValueStore::user(const std::string &userId) {
    auto it = users_.find(userId);
    if (it == users_.end()) {
        it = users_.emplace(userId, UserValues{nextKinuUserId_++, {}}).first;
    }
    return it->second;
}

// Uses up one record id per call, so ids follow the order of creation.
json::object AssessmentValueStore::makeRecord(const std::string &userId, int64_t kinuUserId,
                                              const Answer &answer) {
    return json::object{
        {"id", nextRecordId_++},
        {"user_id", userId},
        {"kinu_user_id", kinuUserId},
        {"partner_id", partnerId_},
        {"assessment_id", answer.assessmentId},
        {"value", textOrNull(answer.value)},
        {"left_value", textOrNull(answer.leftValue)},
        {"right_value", textOrNull(answer.rightValue)},
    };
}

// An unknown user gets an empty array and is not created by asking.
json::array AssessmentValueStore::valuesOf(const std::string &userId) const {
    const std::lock_guard lock(mutex_);
    json::array out;
    if (const auto it = users_.find(userId); it != users_.end()) {
        for (const auto &record : it->second.records) {
            out.push_back(record);
        }
    }
    return out;
}

json::array AssessmentValueStore::record(const std::string &userId,
                                         const std::vector<Answer> &answers) {
    const std::lock_guard lock(mutex_);
    auto &values = user(userId);
    json::array made;
    for (const auto &answer : answers) {
        // Removing the old record and appending the new one keeps the list oldest first; the
        // replacement gets a new id. If one request answers the same assessment twice, both
        // records are returned but only the later one stays stored.
        std::erase_if(values.records, [&answer](const json::object &record) {
            return record.at("assessment_id").as_int64() == answer.assessmentId;
        });
        values.records.push_back(makeRecord(userId, values.kinuUserId, answer));
        made.push_back(values.records.back());
    }
    return made;
}

void AssessmentValueStore::reset() {
    const std::lock_guard lock(mutex_);
    load();
}

} // namespace kinu::demo
