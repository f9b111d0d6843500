#pragma once

#include "companion/module_companion.h"
#include "features/workout/presentation/workout_exercise/completion_tile_rows.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include "features/workout/presentation/workout_exercise/workout_session_state.h"

#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQml/QQmlEngine>

namespace kinu {

namespace workout {
class WorkoutSessionController;
}

// The session page's companion: keeps the session controller alive while the
// page exists (so every session starts anew), tells the page which screen to
// show, gives each screen its texts, and carries the screens' forward and back
// actions to the controller. `generation` changes with every state, so that a
// screen is made anew for each one: no timer or run carries over.
class SessionExercisesPageModel : public kinu::ModuleCompanion {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Screen screen READ screen NOTIFY changed)
    Q_PROPERTY(int generation READ generation NOTIFY changed)
    // The length of the phase and coming-up count-downs.
    Q_PROPERTY(int seconds READ seconds NOTIFY changed)

    // Phase screen.
    Q_PROPERTY(QString phaseText READ phaseText NOTIFY changed)
    Q_PROPERTY(QString blockTitle READ blockTitle NOTIFY changed)
    // Coming-up screen.
    Q_PROPERTY(QString comingUpLabel READ comingUpLabel NOTIFY changed)
    Q_PROPERTY(QString exerciseName READ exerciseName NOTIFY changed)
    Q_PROPERTY(QString exerciseVideoUrl READ exerciseVideoUrl NOTIFY changed)
    // Completion screen.
    Q_PROPERTY(QString workoutName READ workoutName NOTIFY changed)
    // Empty unless the session is complete.
    Q_PROPERTY(kinu::CompletionTileRows *completionTiles READ completionTiles CONSTANT)

public:
    // The screen shown: one per kind of session state (`screenOf`), `Empty`
    // for a workout without any move, `Error` when the session could not be
    // made, `None` before the module is found.
    enum class Screen { None, Phase, ComingUp, Exercise, Complete, Empty, Error };
    Q_ENUM(Screen)

    using ModuleCompanion::ModuleCompanion;
    ~SessionExercisesPageModel() override;

    Screen screen() const;
    int generation() const { return m_generation; }
    int seconds() const;
    QString phaseText() const;
    QString blockTitle() const;
    QString comingUpLabel() const;
    QString exerciseName() const;
    QString exerciseVideoUrl() const;
    QString workoutName() const;
    CompletionTileRows *completionTiles() { return &m_completionTiles; }

    // The state shown, for the screens' companions and tests.
    const std::optional<workout::WorkoutSessionState> &state() const { return m_state; }
    // The controller, or null before the module is found.
    workout::WorkoutSessionController *controller() const;

    // The end of a count-down or a move, or a next button, on the screen made
    // for `generation`. A screen acts only while its state is shown, so an
    // end hook and a tap that follow each other closely move on once.
    Q_INVOKABLE void next(int generation);
    // The back button of the phase and coming-up screens, and the previous
    // move asked for on the exercise screen. On a phase screen with no move
    // before it, `leaveAsked`: the screen asks whether to leave the session.
    Q_INVOKABLE void back(int generation);
    // Closes the session page, back to the overview.
    Q_INVOKABLE void leave();
    // Closes the session page and the overview below it.
    Q_INVOKABLE void close();

signals:
    void changed();
    void leaveAsked(int generation);

private:
    void attached(ModuleHandle &module) override;
    void retranslate() override;
    // The completion tiles of the state shown.
    QList<CompletionTileRows::Tile> completionTilesOf() const;

    state::Subscription m_subscription;
    std::optional<workout::WorkoutSessionState> m_state;
    bool m_hasMoves = false;
    bool m_failed = false;
    int m_generation = 0;
    bool m_leaving = false;
    CompletionTileRows m_completionTiles{this};
};

} // namespace kinu
