/*
 * Turns the state of one assessment being answered into its next state, its payload and its screen
 * view. copyWith yields a changed copy, mapValues builds the JSON to submit under the assessment
 * id, and viewOf picks the texts, input key and button state. All are pure functions of the state
 * passed in.
 */
#include "features/assessment/provider/assessment_input_state.h"

#include <kinu_json/json_read.h>

#include <QtCore/QCoreApplication>

namespace kinu {

// An unset patch field keeps the old value, while a set but empty one overwrites it: patching
// answer with an empty QString clears the choice.
AssessmentInputState AssessmentInputState::copyWith(const Patch &p) const {
    AssessmentInputState s = *this;
    if (p.answers) {
        s.answers = *p.answers;
    }
    if (p.answer) {
        s.answer = *p.answer;
    }
    if (p.status) {
        s.status = *p.status;
    }
    return s;
}

bool AssessmentInputStateX::isValid(const AssessmentInputState &state) {
    return !state.answer.isEmpty();
}

// The shape follows the number of stored answers, not isBilateral: for id 7, ["3"] gives {"7":
// "3"}, and any count other than one or two gives {}.
boost::json::object AssessmentInputStateX::mapValues(const AssessmentInputState &state) {
    const std::string key = std::to_string(state.assessment.id);
    if (state.answers.size() == 2) {
        return {{key, boost::json::object{{"left_value", json::fromQString(state.answers[0])},
                                          {"right_value", json::fromQString(state.answers[1])}}}};
    }
    if (state.answers.size() == 1) {
        return {{key, json::fromQString(state.answers[0])}};
    }
    return {};
}

AssessmentInputView viewOf(const AssessmentInputState &state) {
    // A failed submission leaves the button enabled, so the same answer can be sent again.
    AssessmentInputView view;
    // Accepted answers are not offered for sending again.
    view.buttonEnabled = AssessmentInputStateX::isValid(state) &&
                         state.status != FormSubmissionStatus::success &&
                         state.status != FormSubmissionStatus::saved;
    if (!state.assessment.isBilateral) {
        view.buttonLabel = QCoreApplication::translate("AssessmentInput", "Confirm");
        view.inputKey = QStringLiteral("assesment");
    } else if (state.answers.size() < 2) {
        view.side = QCoreApplication::translate("AssessmentInput", "Left");
        view.buttonLabel = QCoreApplication::translate("AssessmentInput", "Confirm Side");
        view.inputKey = QStringLiteral("assesment-left");
    } else {
        view.side = QCoreApplication::translate("AssessmentInput", "Right");
        view.buttonLabel = QCoreApplication::translate("AssessmentInput", "Confirm Values");
        view.inputKey = QStringLiteral("assesment-right");
    }
    return view;
}

} // namespace kinu
