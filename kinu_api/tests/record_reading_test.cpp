// The record readers read a document where it lies: reading takes no memory
// from the document's resource (a copy of a list or an object into a JSON value
// would), so the arena a response is parsed into is sized by the parse alone.

#include <kinu_api/models/assessments/assessment.h>
#include <kinu_api/models/assessments/assessments_dimensions.h>
#include <kinu_api/models/prescriptions/body_segment_exercise.h>
#include <kinu_json/json_read.h>

#include <gtest/gtest.h>

#include <functional>
#include <new>

using namespace kinu;
namespace bj = boost::json;

namespace {

// Counts what is taken from it; the memory itself comes from the heap.
class CountingResource final : public bj::memory_resource {
public:
    std::size_t allocations = 0;

private:
    void *do_allocate(std::size_t n, std::size_t align) override {
        ++allocations;
        return ::operator new(n, std::align_val_t(align));
    }
    void do_deallocate(void *p, std::size_t, std::size_t align) override {
        ::operator delete(p, std::align_val_t(align));
    }
    bool do_is_equal(const bj::memory_resource &other) const noexcept override {
        return this == &other;
    }
};

TEST(RecordReading, ReadersTakeNoMemoryFromTheDocument) {
    const std::pair<const char *, std::function<void(const bj::value &)>> rows[] = {
        {R"({"id":7,"partner_id":2,"label":"Squat","assessment_type":"Video-Slider",
            "cues":["a","b"],"description":"d","is_bilateral":true,
            "available_assessment_values":[{"id":1,"description":"Low","assessment_id":7,
            "value":"1"},{"id":2,"description":"High","assessment_id":7,"value":"2"}]})",
         [](const bj::value &v) {
             EXPECT_EQ(Assessment::fromJson(v).availableAssessmentValues.size(), 2);
         }},
        {R"({"assessment_series":[{"id":2,"name":"S","description":"d","thumbnail_url":"u"}],
            "assessment_categories":[{"id":1,"name":"Hips","assessment_series":[
            {"id":3,"name":"T","description":"d","thumbnail_url":"u"}]}]})",
         [](const bj::value &v) {
             EXPECT_EQ(
                 AssessmentsDimensions::fromJson(v).assessmentCategories[0].assessmentSeries.size(),
                 1);
         }},
        {R"({"body_segment_id":11,"status":"red","label":"Hips","prescribed_execises":[
            {"id":201,"name":"Stretch","is_bilateral":true,"exercise_video":"v.mp4",
            "exercise_cues":[{"id":1,"exercise_id":201,"label":"Kneel"}]}]})",
         [](const bj::value &v) {
             EXPECT_EQ(BodySegmentExercise::fromJson(v).prescribedExercises[0].exerciseCues.size(),
                       1);
         }},
    };
    for (const auto &[text, read] : rows) {
        CountingResource resource;
        {
            const bj::value doc =
                json::parse(text, QStringLiteral("body"), bj::storage_ptr(&resource));
            const std::size_t parsed = resource.allocations;
            read(doc);
            EXPECT_EQ(resource.allocations, parsed) << text;
        }
    }
}

} // namespace
