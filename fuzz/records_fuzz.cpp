// Feeds arbitrary bytes to the record readers as a backend response body, as
// the resources read it: any input may be refused with an ApiClientError;
// none may crash or hang.

#include <kinu_api/api_client_error.h>
#include <kinu_api/models/assessments/assessment.h>
#include <kinu_api/models/assessments/assessments_dimensions.h>
#include <kinu_api/models/assessments/user_asssesment_value.h>
#include <kinu_api/response_check.h>

#include <cstdint>

namespace {

// The request log's lines are built as usual but not written: one per
// refused input would make the run about the disk.
void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const QtMessageHandler previous = qInstallMessageHandler(discardMessage);
    (void)previous;
    kinu::http::HttpResponse response;
    response.statusCode = 200;
    response.contentType = (size % 2 == 0) ? "application/json; charset=utf-8" : "application/json";
    response.body = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        kinu::readResultList<kinu::Assessment>("GET /assessments", response, &kinu::Assessment::fromJson);
    } catch (const kinu::ApiClientError &) {
    }
    try {
        kinu::readResult<kinu::AssessmentsDimensions>("GET /dims", response,
                                                      &kinu::AssessmentsDimensions::fromJson);
    } catch (const kinu::ApiClientError &) {
    }
    try {
        kinu::readResultList<kinu::UserAssessmentValue>("GET /values", response,
                                                        &kinu::UserAssessmentValue::fromJson);
    } catch (const kinu::ApiClientError &) {
    }
    return 0;
}
