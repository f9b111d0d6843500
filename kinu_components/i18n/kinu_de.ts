<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlertDialogView</name>
    <message>
        <source>Leave without finishing?</source>
        <translation>Ohne Abschluss verlassen?</translation>
    </message>
    <message>
        <source>Stay and Finish</source>
        <translation>Bleiben und abschließen</translation>
    </message>
    <message>
        <source>Leave Anyway</source>
        <translation>Trotzdem verlassen</translation>
    </message>
</context>
<context>
    <name>AssessmenInfoDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AssessmentCompleteLayout</name>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Saved. It will be sent when you are back online.</source>
        <translation>Gespeichert. Es wird gesendet, sobald du wieder online bist.</translation>
    </message>
    <message>
        <source>See All Assessments</source>
        <translation>Alle Tests ansehen</translation>
    </message>
</context>
<context>
    <name>AssessmentContent</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>AssessmentCounter</name>
    <message>
        <source>%L1/%L2 complete</source>
        <translation>%L1/%L2 abgeschlossen</translation>
    </message>
</context>
<context>
    <name>AssessmentInput</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Confirm Side</source>
        <translation>Seite bestätigen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Confirm Values</source>
        <translation>Werte bestätigen</translation>
    </message>
</context>
<context>
    <name>AssessmentInputContent</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>AssessmentSeries</name>
    <message>
        <source>QUESTION %L1/%L2</source>
        <translation>FRAGE %L1/%L2</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>AssessmentSeriesPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>If you leave now, your responses won&apos;t be saved.</source>
        <translation>Wenn du jetzt gehst, werden deine Antworten nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>AssessmentsContentList</name>
    <message>
        <source>Assessments</source>
        <translation>Tests</translation>
    </message>
</context>
<context>
    <name>AudioSettingsContent</name>
    <message>
        <source>Select the types of audio you’d like to hear during each exercise.</source>
        <translation>Wähle aus, welche Audiohinweise du bei jeder Übung hören möchtest.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPanel</name>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Exercise Name</source>
        <translation>Name der Übung</translation>
    </message>
    <message>
        <source>Exercise name at beginning of set</source>
        <translation>Name der Übung zu Beginn jedes Satzes</translation>
    </message>
    <message>
        <source>Timing Cues</source>
        <translation>Zeithinweise</translation>
    </message>
    <message>
        <source>Countdowns and half-way notifications</source>
        <translation>Countdowns und Hinweise zur Halbzeit</translation>
    </message>
    <message>
        <source>Form Tips</source>
        <translation>Technik-Tipps</translation>
    </message>
    <message>
        <source>Guidance on setting up each exercise </source>
        <translation>Anleitung zur Ausgangsposition jeder Übung </translation>
    </message>
</context>
<context>
    <name>CachedImage</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>CachedVideoPlayer</name>
    <message>
        <source>Oops, something unexpected happened</source>
        <translation>Hoppla, da ist etwas schiefgelaufen</translation>
    </message>
</context>
<context>
    <name>CachedVideoPlayerWidget</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>CloseSdkButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>CustomCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CustomSlider</name>
    <message>
        <source>Slider</source>
        <translation>Schieberegler</translation>
    </message>
</context>
<context>
    <name>DashboardTiles</name>
    <message>
        <source>Assessments</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Assess your movement health with a short series of functional tests.</source>
        <translation>Prüfe deine Bewegungsgesundheit mit einer kurzen Reihe funktioneller Tests.</translation>
    </message>
    <message>
        <source>Prescriptions</source>
        <translation>Empfehlungen</translation>
    </message>
    <message>
        <source>See the best exercises for your body, based on your assessment results.</source>
        <translation>Sieh dir die besten Übungen für deinen Körper an, passend zu deinen Testergebnissen.</translation>
    </message>
    <message>
        <source>Session Builder</source>
        <translation>Einheit erstellen</translation>
    </message>
    <message>
        <source>Create a session custom-tailored to challenge you at the right level.</source>
        <translation>Erstelle eine Einheit, die dich genau auf deinem Niveau fordert.</translation>
    </message>
    <message>
        <source>Your Sessions</source>
        <translation>Deine Einheiten</translation>
    </message>
    <message>
        <source>Choose a short pre-made session to improve how you feel, fast.</source>
        <translation>Wähle eine kurze fertige Einheit und fühl dich schnell besser.</translation>
    </message>
    <message>
        <source>kinu Health Score</source>
        <translation>kinu Gesundheitswert</translation>
    </message>
    <message>
        <source>Check in on your movement health to see where to focus next.</source>
        <translation>Wirf einen Blick auf deine Bewegungsgesundheit und sieh, worauf du dich als Nächstes konzentrieren solltest.</translation>
    </message>
</context>
<context>
    <name>DirectoryPage</name>
    <message>
        <source>Test your moves</source>
        <translation>Teste deine Bewegungen</translation>
    </message>
    <message>
        <source>Assessments</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Improve your moves</source>
        <translation>Verbessere deine Bewegungen</translation>
    </message>
    <message>
        <source>Prescriptions</source>
        <translation>Empfehlungen</translation>
    </message>
</context>
<context>
    <name>DiscreteSliderValues</name>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
</context>
<context>
    <name>EmptyImage</name>
    <message>
        <source>No image found</source>
        <translation>Kein Bild gefunden</translation>
    </message>
</context>
<context>
    <name>EmptyVideo</name>
    <message>
        <source>No video found for this exercise</source>
        <translation>Kein Video für diese Übung gefunden</translation>
    </message>
</context>
<context>
    <name>EmptyWorkouts</name>
    <message>
        <source>You don’t have any sessions yet!</source>
        <translation>Du hast noch keine Einheiten!</translation>
    </message>
</context>
<context>
    <name>ErrorEmptyKeysPage</name>
    <message>
        <source>apiKey &amp; userId params are required</source>
        <translation>Die Parameter apiKey und userId sind erforderlich</translation>
    </message>
</context>
<context>
    <name>ErrorScreen</name>
    <message>
        <source>Something went wrong.</source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
<context>
    <name>ExerciseSideButtons</name>
    <message>
        <source>Audio settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>ExpandedTile</name>
    <message>
        <source>Tile</source>
        <translation>Kachel</translation>
    </message>
</context>
<context>
    <name>HealthDashboard</name>
    <message>
        <source>Movement
Health Dashboard</source>
        <translation>Übersicht
Bewegungsgesundheit</translation>
    </message>
</context>
<context>
    <name>HealthScore</name>
    <message>
        <source>needs attention</source>
        <translation>braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>no status</source>
        <translation>kein Status</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%L1 of 100</source>
        <translation>%L1 von 100</translation>
    </message>
</context>
<context>
    <name>HealthScoreScreenContent</name>
    <message>
        <source>Health Score</source>
        <translation>Gesundheitswert</translation>
    </message>
    <message>
        <source>Body Segments</source>
        <translation>Körperbereiche</translation>
    </message>
    <message>
        <source>SEE LESS</source>
        <translation>WENIGER ANZEIGEN</translation>
    </message>
    <message>
        <source>SEE ALL</source>
        <translation>ALLE ANZEIGEN</translation>
    </message>
</context>
<context>
    <name>IconStatus</name>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
</context>
<context>
    <name>KinuDialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>KinuExpansionPanelRadio</name>
    <message>
        <source>Panel</source>
        <translation>Bereich</translation>
    </message>
</context>
<context>
    <name>ListItemExercise</name>
    <message>
        <source>Information about %1</source>
        <translation>Informationen zu %1</translation>
    </message>
</context>
<context>
    <name>LoadingShapes</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>NextAssessmentButton</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>OfflineNotice</name>
    <message>
        <source>TRY AGAIN</source>
        <translation>ERNEUT VERSUCHEN</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Offline. Showing what you saw on %1.</source>
        <translation>Offline. Du siehst den Stand vom %1.</translation>
    </message>
</context>
<context>
    <name>PoweredByBottom</name>
    <message>
        <source>Powered by</source>
        <translation>Bereitgestellt von</translation>
    </message>
</context>
<context>
    <name>PrescriptionAudioSettingsContent</name>
    <message>
        <source>Select the types of audio you&apos;d like to hear during each exercise.</source>
        <translation>Wähle aus, welche Audiohinweise du bei jeder Übung hören möchtest.</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>BESTÄTIGEN</translation>
    </message>
</context>
<context>
    <name>PrescriptionContent</name>
    <message>
        <source>PRESCRIPTION</source>
        <translation>EMPFEHLUNG</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>PrescriptionPreviewDialog</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>get ready</source>
        <translation>mach dich bereit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>next prescription</source>
        <translation>nächste Empfehlung</translation>
    </message>
</context>
<context>
    <name>PrescriptionsContentList</name>
    <message>
        <source>Prescriptions</source>
        <translation>Empfehlungen</translation>
    </message>
    <message>
        <source>Assessment-driven exercises curated for you. Try each one for a minute, or more!</source>
        <translation>Auf deine Tests abgestimmte Übungen, für dich ausgewählt. Probiere jede eine Minute lang aus – oder länger!</translation>
    </message>
</context>
<context>
    <name>PrescriptionsEmptyList</name>
    <message>
        <source>You won&apos;t have any prescriptions… yet!</source>
        <translation>Du hast noch keine Empfehlungen … noch nicht!</translation>
    </message>
    <message>
        <source>Complete your assessments to get exercises prescribed for you.</source>
        <translation>Schließe deine Tests ab, um Übungen empfohlen zu bekommen, die zu dir passen.</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>ReliefFlowSuccessPage</name>
    <message>
        <source>Confirmation message</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Based on user responses and re-assessments, giving option to go through another circuit or leave for now.</source>
        <translation>Je nach deinen Antworten und erneuten Tests kannst du eine weitere Runde machen oder für heute aufhören.</translation>
    </message>
    <message>
        <source>TRY ANOTHER MOVE</source>
        <translation>ANDERE ÜBUNG PROBIEREN</translation>
    </message>
    <message>
        <source>LEAVE FOR NOW</source>
        <translation>FÜR HEUTE BEENDEN</translation>
    </message>
</context>
<context>
    <name>ReliefFrame</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>ReliefInfographic</name>
    <message>
        <source>Infographic</source>
        <translation>Infografik</translation>
    </message>
</context>
<context>
    <name>ReliefPage</name>
    <message>
        <source>Welcome message</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>A bit of context to let them know what they&apos;re in for.</source>
        <translation>Ein kurzer Überblick, damit du weißt, was dich erwartet.</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>LOS GEHT&apos;S</translation>
    </message>
</context>
<context>
    <name>SessionBuilderInput</name>
    <message>
        <source>Session Builder</source>
        <translation>Einheit erstellen</translation>
    </message>
    <message>
        <source>BUILD SESSION</source>
        <translation>EINHEIT ERSTELLEN</translation>
    </message>
</context>
<context>
    <name>SessionCountdownRow</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>SessionDetailsPage</name>
    <message>
        <source>Get Started</source>
        <translation>Los geht&apos;s</translation>
    </message>
</context>
<context>
    <name>SessionLoadingPage</name>
    <message>
        <source>building your session</source>
        <translation>deine Einheit wird erstellt</translation>
    </message>
    <message>
        <source>Workout not found with attributes selected</source>
        <translation>Zu deiner Auswahl wurde kein Training gefunden</translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
<context>
    <name>SliverRecommendedWorkouts</name>
    <message>
        <source>Recommended for you</source>
        <translation>Für dich empfohlen</translation>
    </message>
</context>
<context>
    <name>VideoPlayerControls</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>VideoSliderValues</name>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
</context>
<context>
    <name>WorkoutPregeneratedContent</name>
    <message>
        <source>Your Sessions</source>
        <translation>Deine Einheiten</translation>
    </message>
</context>
<context>
    <name>MiniWorkout</name>
    <message>
        <source>%L1 min</source>
        <translation>%L1 Min.</translation>
    </message>
</context>
<context>
    <name>WorkoutOverview</name>
    <message>
        <source>%L1 minutes</source>
        <translation>%L1 Minuten</translation>
    </message>
    <message>
        <source>%L1 exercises</source>
        <translation>%L1 Übungen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>WorkoutBuilder</name>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Select the length of your session:</source>
        <translation>Wähle die Länge deiner Einheit:</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Select the equipment available to you.</source>
        <translation>Wähle die Ausrüstung, die du zur Hand hast.</translation>
    </message>
    <message>
        <source>Body Area</source>
        <translation>Körperbereich</translation>
    </message>
    <message>
        <source>Choose what area to work on this session:</source>
        <translation>Wähle, woran du in dieser Einheit arbeiten möchtest:</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Schwerpunkt</translation>
    </message>
    <message>
        <source>%L1 min</source>
        <translation>%L1 Min.</translation>
    </message>
</context>
<context>
    <name>WorkoutSession</name>
    <message>
        <source>PHASE %L1 / %L2</source>
        <translation>PHASE %L1 / %L2</translation>
    </message>
    <message>
        <source>GET READY</source>
        <translation>MACH DICH BEREIT</translation>
    </message>
    <message>
        <source>TAKE A REST</source>
        <translation>MACH EINE PAUSE</translation>
    </message>
    <message>
        <source>Move %L1 of %L2</source>
        <translation>Übung %L1 von %L2</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Letzte Übung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>%L1 min</source>
        <translation>%L1 Min.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Body Area</source>
        <translation>Körperbereich</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Schwerpunkt</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionComingUpScreen</name>
    <message>
        <source>NEXT EXERCISE</source>
        <translation>NÄCHSTE ÜBUNG</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionCompleteScreen</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Geschafft</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionNoExercisesScreen</name>
    <message>
        <source>This session has no exercises.</source>
        <translation>Diese Einheit enthält keine Übungen.</translation>
    </message>
    <message>
        <source>There is nothing to play in this workout. Go back and choose another one.</source>
        <translation>Dieses Training enthält nichts zum Abspielen. Geh zurück und wähle ein anderes.</translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionShowExerciseScreenContent</name>
    <message>
        <source>If you leave now, this session won&apos;t be saved.</source>
        <translation>Wenn du jetzt gehst, wird diese Einheit nicht gespeichert.</translation>
    </message>
    <message>
        <source>Leave the session</source>
        <translation>Einheit verlassen</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionShowPhaseScreen</name>
    <message>
        <source>If you leave now, this session won&apos;t be saved.</source>
        <translation>Wenn du jetzt gehst, wird diese Einheit nicht gespeichert.</translation>
    </message>
    <message>
        <source>STARTING IN</source>
        <translation>START IN</translation>
    </message>
</context>
</TS>
