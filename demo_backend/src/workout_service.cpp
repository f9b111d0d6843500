/*
 * Answers workout requests from JSON fixtures held in memory. The constructor checks the required
 * members of templates, generation candidates and their blocks, so the request methods can read
 * those with at() and as_...() without checking again. Both ways of creating a workout reduce
 * their source to a Plan, whose block pointer refers into the stored arrays, and hand it to
 * generate(), which filters exercises, adds the catalog's data and takes the next id. After
 * construction the id counter is the only member that changes.
 */
#include "workout_service.h"

#include "json_access.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <vector>

namespace json = boost::json;

namespace kinu::demo {

namespace {

constexpr int64_t kFirstWorkoutId = 5001;
constexpr int64_t kPartnerId = 1;
constexpr std::string_view kEquipmentKey = "available_equipment[";

// gmtime_r fills a local struct, so concurrent requests do not share the static buffer that gmtime
// would use.
std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// Compares without regard to case, but spacing counts: "Upper Body" equals "upper body", not
// "upperbody". Equal sizes are checked first because std::equal is given no end for b. The casts
// are needed since tolower is undefined for negative char values.
bool sameWords(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Trims spaces around each tag and drops empty ones: " a, ,b," gives {a, b}. The std::less<>
// comparator lets templates() look up a JSON string without first building a std::string.
std::set<std::string, std::less<>> splitTags(std::string_view text) {
    std::set<std::string, std::less<>> tags;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view tag = text.substr(0, comma);
        while (!tag.empty() && tag.front() == ' ') {
            tag.remove_prefix(1);
        }
        while (!tag.empty() && tag.back() == ' ') {
            tag.remove_suffix(1);
        }
        if (!tag.empty()) {
            tags.emplace(tag);
        }
        // Without the npos case, comma + 1 would wrap to 0 and the loop would process the last tag
        // forever.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return tags;
}

// A null member counts as missing. The result is a copy, so a temporary can serve as the fallback.
json::value memberOr(const json::object &object, std::string_view key, json::value fallback) {
    const auto *value = object.if_contains(key);
    return value && !value->is_null() ? *value : fallback;
}

} // namespace

// The accessor calls whose results are dropped are made for their checks alone. catalog_ is bound
// before the body runs, as checkBlocks() needs it to recognise exercise ids.
WorkoutService::WorkoutService(const json::value &workouts, const ExerciseCatalog &catalog)
    : catalog_(catalog)
    , nextWorkoutId_(kFirstWorkoutId) {
    const auto &root = asObject(workouts, "workouts");
    attributes_ = asObject(member(root, "attributes"), "\"attributes\"");
    for (const auto *key : {"Modality", "Duration", "Area_of_body"}) {
        arrayMember(attributes_, key);
    }
    templates_ = arrayMember(root, "templates");
    for (const auto &item : templates_) {
        const auto &workoutTemplate = asObject(item, "workout template");
        intMember(workoutTemplate, "id");
        intMember(workoutTemplate, "duration");
        for (const auto *key : {"name", "modality"}) {
            stringMember(workoutTemplate, key);
        }
        checkBlocks(arrayMember(workoutTemplate, "blocks"));
    }
    // Here area_of_body and description are required, unlike in a template, because
    // fromAttributes() reads both without a fallback.
    generated_ = arrayMember(root, "generated");
    for (const auto &item : generated_) {
        const auto &candidate = asObject(item, "generated workout");
        for (const auto *key : {"workout_name", "modality", "area_of_body", "description"}) {
            stringMember(candidate, key);
        }
        checkBlocks(arrayMember(candidate, "blocks"));
    }
}

// Covers the block members that generate() later reads with at(). An exercise id must also be
// known to the catalog, since generate() asks it for that exercise's equipment and data.
void WorkoutService::checkBlocks(const json::array &blocks) const {
    for (const auto &item : blocks) {
        const auto &block = asObject(item, "workout block");
        stringMember(block, "block_name");
        intMember(block, "number_of_repetitions");
        for (const auto &exerciseItem : arrayMember(block, "exercises")) {
            const auto &entry = asObject(exerciseItem, "workout exercise");
            if (!catalog_.contains(exerciseIdOf(entry))) {
                throw JsonShapeError("workout block " + stringMember(block, "block_name") +
                                     " uses an unknown exercise");
            }
            for (const auto *key : {"reps", "rest", "sets", "duration"}) {
                intMember(entry, key);
            }
            for (const auto *key : {"is_amrap", "is_timed"}) {
                if (!member(entry, key).is_bool()) {
                    throw JsonShapeError("\"" + std::string(key) + "\" must be a boolean");
                }
            }
            stringMember(entry, "exercise_type");
        }
    }
}

// Exercise ids arrive as numbers or as decimal texts; both name the exercise.
int64_t WorkoutService::exerciseIdOf(const json::object &entry) const {
    const auto &id = member(entry, "exercise_id");
    if (id.is_int64()) {
        return id.get_int64();
    }
    if (id.is_string()) {
        // A text that is not a plain decimal id falls through to the throw below.
        if (const auto parsed = parseId(id.get_string())) {
            return *parsed;
        }
    }
    throw JsonShapeError("\"exercise_id\" must be an id");
}

ApiReply WorkoutService::equipment() const {
    return ApiReply::success(catalog_.equipment());
}

ApiReply WorkoutService::attributes() const {
    return ApiReply::success(attributes_);
}

// The list entry of a template. The optional keys are sent only when the
// fixture has them, as a backend may leave them out.
json::object WorkoutService::summary(const json::object &workoutTemplate) const {
    // Counts the entries listed in all blocks: blocks with 3 and 2 entries give 5. An exercise
    // used in two blocks counts twice, and number_of_repetitions does not multiply anything.
    int64_t exercises = 0;
    for (const auto &block : workoutTemplate.at("blocks").as_array()) {
        exercises += static_cast<int64_t>(block.at("exercises").as_array().size());
    }
    json::object entry{
        {"id", workoutTemplate.at("id")},
        {"name", workoutTemplate.at("name")},
        {"num_exercises", exercises},
    };
    for (const auto *key : {"link_to_image", "modality", "duration", "area_of_body",
                            "equipment_needed", "tags", "description"}) {
        if (const auto *value = workoutTemplate.if_contains(key)) {
            entry[key] = *value;
        }
    }
    return entry;
}

// "tags" is optional and may name several tags separated by commas; a
// template is listed when it has at least one of them.
ApiReply WorkoutService::templates(const ApiRequest &request) const {
    if (!request.param("user_id")) {
        return ApiReply::failure(400, "user_id is required");
    }
    const auto wanted = request.param("tags");
    const auto tags = splitTags(wanted.value_or(""));
    json::array result;
    for (const auto &item : templates_) {
        const auto &workoutTemplate = item.as_object();
        // Without the parameter every template is listed. A parameter that is present but holds no
        // tag leaves the set empty, so nothing matches and the list is empty.
        bool listed = !wanted.has_value();
        // Kept in a local so that the array outlives the loop; ranging over the temporary's
        // as_array() would dangle before C++23.
        const json::value ownTags = memberOr(workoutTemplate, "tags", json::array());
        for (const auto &tag : ownTags.as_array()) {
            listed = listed || (tag.is_string() && tags.contains(tag.get_string()));
        }
        if (listed) {
            result.push_back(summary(workoutTemplate));
        }
    }
    return ApiReply::success(std::move(result));
}

ApiReply WorkoutService::fromTemplate(int64_t templateId, const ApiRequest &request) {
    if (!request.param("user_id")) {
        return ApiReply::failure(400, "user_id is required");
    }
    for (const auto &item : templates_) {
        const auto &workoutTemplate = item.as_object();
        if (workoutTemplate.at("id").as_int64() == templateId) {
            // The plan points at the blocks inside templates_, which must not change while the
            // plan is in use.
            const Plan plan{
                std::string(workoutTemplate.at("name").as_string()),
                std::string(memberOr(workoutTemplate, "description", "").as_string()),
                std::string(workoutTemplate.at("modality").as_string()),
                std::string(memberOr(workoutTemplate, "area_of_body", "").as_string()),
                workoutTemplate.at("duration").as_int64(),
                &workoutTemplate.at("blocks").as_array(),
            };
            // Passing nullopt switches the equipment filter off. An empty set would instead drop
            // every exercise that needs equipment.
            return ApiReply::success(generate(plan, std::nullopt));
        }
    }
    return ApiReply::failure(404, "Workout template " + std::to_string(templateId) + " not found");
}

// Picks the generated workout that fits the modality and body area best, and
// keeps only exercises whose equipment the user has; with none to pick from,
// 404. The equipment comes as
// one parameter per piece: available_equipment[<id>]=<id>. Without a
// modality the body area alone decides, and the workout keeps its own.
ApiReply WorkoutService::fromAttributes(const ApiRequest &request) {
    const auto duration = request.param("duration");
    const auto areaOfBody = request.param("area_of_body");
    const auto modality = request.param("modality");
    if (!duration || !areaOfBody || !request.param("user_id")) {
        return ApiReply::failure(400, "duration, area_of_body and user_id are required");
    }
    const auto minutes = parseId(*duration);
    // parseId() already refuses signs, so zero is the one number left to exclude.
    if (!minutes || *minutes == 0) {
        return ApiReply::failure(400, "duration must be a number of minutes");
    }
    // Stays empty when the request names no equipment, and is still passed on as a filter: only
    // exercises that need nothing are then kept.
    std::set<int64_t> available;
    for (const auto &[key, value] : request.params) {
        // Only the value is read as an id; the one between the brackets is not compared with it. A
        // single bad value refuses the whole request.
        if (key.starts_with(kEquipmentKey)) {
            const auto id = parseId(value);
            if (!id) {
                return ApiReply::failure(400, key + " must be an equipment id");
            }
            available.insert(*id);
        }
    }
    const json::object *best = nullptr;
    // Starts below the lowest possible score, so a candidate that matches nothing (score 0) can
    // still be chosen.
    int bestScore = -1;
    for (const auto &item : generated_) {
        const auto &candidate = item.as_object();
        // Modality outweighs body area: a match on both scores 3, on modality alone 2, on area
        // alone 1. Without a requested modality the scores are just 0 or 1.
        const int score =
            (modality && sameWords(candidate.at("modality").as_string(), *modality) ? 2 : 0) +
            (sameWords(candidate.at("area_of_body").as_string(), *areaOfBody) ? 1 : 0);
        // The strict comparison keeps the earliest candidate in fixture order when scores tie.
        if (score > bestScore) {
            best = &candidate;
            bestScore = score;
        }
    }
    if (best == nullptr) {
        // Nothing to generate from: an answer the module must take as any
        // failed fetch, never a crash of the backend.
        return ApiReply::failure(404, "No workout can be generated");
    }
    // Name, description and blocks come from the candidate, while area, minutes and any given
    // modality repeat the request, even where the candidate did not match them. The duration plays
    // no part in the choice and does not alter the blocks.
    const Plan plan{
        std::string(best->at("workout_name").as_string()),
        std::string(best->at("description").as_string()),
        modality ? *modality : std::string(best->at("modality").as_string()),
        *areaOfBody,
        *minutes,
        &best->at("blocks").as_array(),
    };
    return ApiReply::success(generate(plan, available));
}

// Builds the workout in fixture order, leaving the stored blocks untouched. The set of used
// equipment grows only with exercises that are kept, so the labels at the end name just what this
// workout needs, each piece once and in id order.
json::object WorkoutService::generate(const Plan &plan,
                                      const std::optional<std::set<int64_t>> &available) {
    std::set<int64_t> used;
    json::array blocks;
    for (const auto &blockItem : *plan.blocks) {
        const auto &block = blockItem.as_object();
        json::array exercises;
        for (const auto &entryItem : block.at("exercises").as_array()) {
            const auto &entry = entryItem.as_object();
            const int64_t id = exerciseIdOf(entry);
            const auto &needs = catalog_.equipmentOf(id);
            // An exercise stays only if all its pieces are available: needing {2, 5} with {2}
            // available, it is skipped. With no needs, all_of is true and it stays.
            if (available && !std::all_of(needs.begin(), needs.end(), [&](int64_t piece) {
                    return available->contains(piece);
                })) {
                continue;
            }
            used.insert(needs.begin(), needs.end());
            json::object exercise;
            // These members are copied as the fixture has them, so exercise_id stays a number or a
            // text, whichever it was.
            for (const auto *key : {"reps", "rest", "sets", "duration", "is_amrap", "is_timed",
                                    "exercise_id", "exercise_type"}) {
                exercise[key] = entry.at(key);
            }
            exercise["exercise_data"] = catalog_.exerciseData(id);
            exercises.push_back(std::move(exercise));
        }
        // A block whose exercises were all filtered out is omitted. If that happens to every
        // block, the workout is still created, with an empty workout_blocks.
        if (exercises.empty()) {
            continue;
        }
        json::object out{{"block_name", block.at("block_name")}};
        if (const auto *description = block.if_contains("block_description")) {
            out["block_description"] = *description;
        }
        out["number_of_repetitions"] = block.at("number_of_repetitions");
        out["exercises"] = std::move(exercises);
        blocks.push_back(std::move(out));
    }
    json::array equipmentLabels;
    for (const int64_t piece : used) {
        equipmentLabels.push_back(json::value(catalog_.equipmentLabel(piece)));
    }
    // Read once, so that created_at and updated_at are equal.
    const std::string now = utcNow();
    // The counter is atomic, so requests handled at the same time get different ids: 5001, then
    // 5002 and so on.
    return json::object{
        {"id", nextWorkoutId_++},
        {"workout_template_body",
         json::object{
             {"workout_name", plan.name},
             {"workout_blocks", std::move(blocks)},
             {"workout_duration", plan.duration},
             {"workout_modality", plan.modality},
             {"workout_description", plan.description},
             {"workout_area_of_body", plan.areaOfBody},
             {"required_equipment_labels", std::move(equipmentLabels)},
         }},
        {"partner_id", kPartnerId},
        {"created_at", now},
        {"updated_at", now},
    };
}

void WorkoutService::reset() {
    // Ids handed out before the reset are used again; the next workout is 5001.
    nextWorkoutId_ = kFirstWorkoutId;
}

} // namespace kinu::demo
