pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The running workout (route "workout-session-screen"): one of the phase,
// coming-up, exercise and completion screens, as the session controller says,
// the no-exercise screen for a workout without any move, or the error screen
// when the session could not be made (its "GO BACK" leaves). Each state gets a
// screen of its own, made anew (a Repeater over the state's generation, as
// Qt 6.4's Loader cannot make bound components).
KinuPage {
    id: page

    background: null

    SessionExercisesPageModel {
        id: session
    }

    Repeater {
        model: session.screen === SessionExercisesPageModel.Phase ? [session.generation] : []

        delegate: WorkoutSessionShowPhaseScreen {
            required property int modelData

            width: page.width
            height: page.height
            session: session
            generation: modelData
        }
    }

    Repeater {
        model: session.screen === SessionExercisesPageModel.ComingUp ? [session.generation] : []

        delegate: WorkoutSessionComingUpScreen {
            required property int modelData

            width: page.width
            height: page.height
            session: session
            generation: modelData
        }
    }

    Repeater {
        model: session.screen === SessionExercisesPageModel.Exercise ? [session.generation] : []

        delegate: WorkoutSessionShowExerciseScreen {
            required property int modelData

            width: page.width
            height: page.height
            session: session
            generation: modelData
        }
    }

    Repeater {
        model: session.screen === SessionExercisesPageModel.Complete ? [session.generation] : []

        delegate: WorkoutSessionCompleteScreen {
            width: page.width
            height: page.height
            session: session
        }
    }

    Repeater {
        model: session.screen === SessionExercisesPageModel.Error ? 1 : 0

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }

    Repeater {
        model: session.screen === SessionExercisesPageModel.Empty ? 1 : 0

        delegate: WorkoutSessionNoExercisesScreen {
            width: page.width
            height: page.height
            session: session
        }
    }
}
