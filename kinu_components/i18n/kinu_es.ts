<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlertDialogView</name>
    <message>
        <source>Leave without finishing?</source>
        <translation>¿Salir sin terminar?</translation>
    </message>
    <message>
        <source>Stay and Finish</source>
        <translation>Quedarme y terminar</translation>
    </message>
    <message>
        <source>Leave Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
</context>
<context>
    <name>AssessmenInfoDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AssessmentCompleteLayout</name>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Saved. It will be sent when you are back online.</source>
        <translation>Guardado. Se enviará cuando vuelvas a estar en línea.</translation>
    </message>
    <message>
        <source>See All Assessments</source>
        <translation>Ver todas las evaluaciones</translation>
    </message>
</context>
<context>
    <name>AssessmentContent</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>AssessmentCounter</name>
    <message>
        <source>%L1/%L2 complete</source>
        <translation>%L1/%L2 completadas</translation>
    </message>
</context>
<context>
    <name>AssessmentInput</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Confirm Side</source>
        <translation>Confirmar lado</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Confirm Values</source>
        <translation>Confirmar valores</translation>
    </message>
</context>
<context>
    <name>AssessmentInputContent</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>AssessmentSeries</name>
    <message>
        <source>QUESTION %L1/%L2</source>
        <translation>PREGUNTA %L1/%L2</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>AssessmentSeriesPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>If you leave now, your responses won&apos;t be saved.</source>
        <translation>Si sales ahora, tus respuestas no se guardarán.</translation>
    </message>
</context>
<context>
    <name>AssessmentsContentList</name>
    <message>
        <source>Assessments</source>
        <translation>Evaluaciones</translation>
    </message>
</context>
<context>
    <name>AudioSettingsContent</name>
    <message>
        <source>Select the types of audio you’d like to hear during each exercise.</source>
        <translation>Elige qué tipos de audio quieres oír durante cada ejercicio.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPanel</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Exercise Name</source>
        <translation>Nombre del ejercicio</translation>
    </message>
    <message>
        <source>Exercise name at beginning of set</source>
        <translation>Nombre del ejercicio al empezar cada serie</translation>
    </message>
    <message>
        <source>Timing Cues</source>
        <translation>Avisos de tiempo</translation>
    </message>
    <message>
        <source>Countdowns and half-way notifications</source>
        <translation>Cuentas atrás y avisos a mitad de tiempo</translation>
    </message>
    <message>
        <source>Form Tips</source>
        <translation>Consejos de técnica</translation>
    </message>
    <message>
        <source>Guidance on setting up each exercise </source>
        <translation>Indicaciones para preparar cada ejercicio </translation>
    </message>
</context>
<context>
    <name>CachedImage</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>CachedVideoPlayer</name>
    <message>
        <source>Oops, something unexpected happened</source>
        <translation>Vaya, ha ocurrido algo inesperado</translation>
    </message>
</context>
<context>
    <name>CachedVideoPlayerWidget</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>CloseSdkButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>CustomCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CustomSlider</name>
    <message>
        <source>Slider</source>
        <translation>Control deslizante</translation>
    </message>
</context>
<context>
    <name>DashboardTiles</name>
    <message>
        <source>Assessments</source>
        <translation>Evaluaciones</translation>
    </message>
    <message>
        <source>Assess your movement health with a short series of functional tests.</source>
        <translation>Evalúa tu salud del movimiento con una breve serie de pruebas funcionales.</translation>
    </message>
    <message>
        <source>Prescriptions</source>
        <translation>Prescripciones</translation>
    </message>
    <message>
        <source>See the best exercises for your body, based on your assessment results.</source>
        <translation>Descubre los mejores ejercicios para tu cuerpo según los resultados de tus evaluaciones.</translation>
    </message>
    <message>
        <source>Session Builder</source>
        <translation>Creador de sesiones</translation>
    </message>
    <message>
        <source>Create a session custom-tailored to challenge you at the right level.</source>
        <translation>Crea una sesión a tu medida que te exija al nivel adecuado.</translation>
    </message>
    <message>
        <source>Your Sessions</source>
        <translation>Tus sesiones</translation>
    </message>
    <message>
        <source>Choose a short pre-made session to improve how you feel, fast.</source>
        <translation>Elige una sesión breve ya preparada para sentirte mejor enseguida.</translation>
    </message>
    <message>
        <source>kinu Health Score</source>
        <translation>Puntuación de salud kinu</translation>
    </message>
    <message>
        <source>Check in on your movement health to see where to focus next.</source>
        <translation>Revisa tu salud del movimiento para saber en qué centrarte ahora.</translation>
    </message>
</context>
<context>
    <name>DirectoryPage</name>
    <message>
        <source>Test your moves</source>
        <translation>Pon a prueba tus movimientos</translation>
    </message>
    <message>
        <source>Assessments</source>
        <translation>Evaluaciones</translation>
    </message>
    <message>
        <source>Improve your moves</source>
        <translation>Mejora tus movimientos</translation>
    </message>
    <message>
        <source>Prescriptions</source>
        <translation>Prescripciones</translation>
    </message>
</context>
<context>
    <name>DiscreteSliderValues</name>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
</context>
<context>
    <name>EmptyImage</name>
    <message>
        <source>No image found</source>
        <translation>No se ha encontrado ninguna imagen</translation>
    </message>
</context>
<context>
    <name>EmptyVideo</name>
    <message>
        <source>No video found for this exercise</source>
        <translation>No hay ningún vídeo para este ejercicio</translation>
    </message>
</context>
<context>
    <name>EmptyWorkouts</name>
    <message>
        <source>You don’t have any sessions yet!</source>
        <translation>¡Todavía no tienes ninguna sesión!</translation>
    </message>
</context>
<context>
    <name>ErrorEmptyKeysPage</name>
    <message>
        <source>apiKey &amp; userId params are required</source>
        <translation>Los parámetros apiKey y userId son obligatorios</translation>
    </message>
</context>
<context>
    <name>ErrorScreen</name>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo ha salido mal.</translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation>VOLVER</translation>
    </message>
</context>
<context>
    <name>ExerciseSideButtons</name>
    <message>
        <source>Audio settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
</context>
<context>
    <name>ExpandedTile</name>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
</context>
<context>
    <name>HealthDashboard</name>
    <message>
        <source>Movement
Health Dashboard</source>
        <translation>Panel de salud
del movimiento</translation>
    </message>
</context>
<context>
    <name>HealthScore</name>
    <message>
        <source>needs attention</source>
        <translation>necesita atención</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>regular</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>no status</source>
        <translation>sin estado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%L1 of 100</source>
        <translation>%L1 de 100</translation>
    </message>
</context>
<context>
    <name>HealthScoreScreenContent</name>
    <message>
        <source>Health Score</source>
        <translation>Puntuación de salud</translation>
    </message>
    <message>
        <source>Body Segments</source>
        <translation>Zonas del cuerpo</translation>
    </message>
    <message>
        <source>SEE LESS</source>
        <translation>VER MENOS</translation>
    </message>
    <message>
        <source>SEE ALL</source>
        <translation>VER TODO</translation>
    </message>
</context>
<context>
    <name>IconStatus</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>KinuDialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KinuExpansionPanelRadio</name>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
</context>
<context>
    <name>ListItemExercise</name>
    <message>
        <source>Information about %1</source>
        <translation>Información sobre %1</translation>
    </message>
</context>
<context>
    <name>LoadingShapes</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>NextAssessmentButton</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>OfflineNotice</name>
    <message>
        <source>TRY AGAIN</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Offline. Showing what you saw on %1.</source>
        <translation>Sin conexión. Se muestra lo que viste el %1.</translation>
    </message>
</context>
<context>
    <name>PoweredByBottom</name>
    <message>
        <source>Powered by</source>
        <translation>Con tecnología de</translation>
    </message>
</context>
<context>
    <name>PrescriptionAudioSettingsContent</name>
    <message>
        <source>Select the types of audio you&apos;d like to hear during each exercise.</source>
        <translation>Elige qué tipos de audio quieres oír durante cada ejercicio.</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>CONFIRMAR</translation>
    </message>
</context>
<context>
    <name>PrescriptionContent</name>
    <message>
        <source>PRESCRIPTION</source>
        <translation>PRESCRIPCIÓN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>PrescriptionPreviewDialog</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>get ready</source>
        <translation>prepárate</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>next prescription</source>
        <translation>siguiente prescripción</translation>
    </message>
</context>
<context>
    <name>PrescriptionsContentList</name>
    <message>
        <source>Prescriptions</source>
        <translation>Prescripciones</translation>
    </message>
    <message>
        <source>Assessment-driven exercises curated for you. Try each one for a minute, or more!</source>
        <translation>Ejercicios seleccionados para ti a partir de tus evaluaciones. ¡Prueba cada uno durante un minuto o más!</translation>
    </message>
</context>
<context>
    <name>PrescriptionsEmptyList</name>
    <message>
        <source>You won&apos;t have any prescriptions… yet!</source>
        <translation>Aún no tienes prescripciones… ¡pero pronto!</translation>
    </message>
    <message>
        <source>Complete your assessments to get exercises prescribed for you.</source>
        <translation>Completa tus evaluaciones para recibir ejercicios prescritos para ti.</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>ReliefFlowSuccessPage</name>
    <message>
        <source>Confirmation message</source>
        <translation>Mensaje de confirmación</translation>
    </message>
    <message>
        <source>Based on user responses and re-assessments, giving option to go through another circuit or leave for now.</source>
        <translation>Según tus respuestas y las nuevas evaluaciones, puedes hacer otro circuito o dejarlo por ahora.</translation>
    </message>
    <message>
        <source>TRY ANOTHER MOVE</source>
        <translation>PROBAR OTRO EJERCICIO</translation>
    </message>
    <message>
        <source>LEAVE FOR NOW</source>
        <translation>SALIR POR AHORA</translation>
    </message>
</context>
<context>
    <name>ReliefFrame</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>ReliefInfographic</name>
    <message>
        <source>Infographic</source>
        <translation>Infografía</translation>
    </message>
</context>
<context>
    <name>ReliefPage</name>
    <message>
        <source>Welcome message</source>
        <translation>Mensaje de bienvenida</translation>
    </message>
    <message>
        <source>A bit of context to let them know what they&apos;re in for.</source>
        <translation>Un poco de contexto para que sepas lo que te espera.</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>EMPEZAR</translation>
    </message>
</context>
<context>
    <name>SessionBuilderInput</name>
    <message>
        <source>Session Builder</source>
        <translation>Creador de sesiones</translation>
    </message>
    <message>
        <source>BUILD SESSION</source>
        <translation>CREAR SESIÓN</translation>
    </message>
</context>
<context>
    <name>SessionCountdownRow</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>SessionDetailsPage</name>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>SessionLoadingPage</name>
    <message>
        <source>building your session</source>
        <translation>creando tu sesión</translation>
    </message>
    <message>
        <source>Workout not found with attributes selected</source>
        <translation>No se ha encontrado ningún entrenamiento con lo que has elegido</translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation>VOLVER</translation>
    </message>
</context>
<context>
    <name>SliverRecommendedWorkouts</name>
    <message>
        <source>Recommended for you</source>
        <translation>Recomendado para ti</translation>
    </message>
</context>
<context>
    <name>VideoPlayerControls</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>VideoSliderValues</name>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
</context>
<context>
    <name>WorkoutPregeneratedContent</name>
    <message>
        <source>Your Sessions</source>
        <translation>Tus sesiones</translation>
    </message>
</context>
<context>
    <name>MiniWorkout</name>
    <message>
        <source>%L1 min</source>
        <translation>%L1 min</translation>
    </message>
</context>
<context>
    <name>WorkoutOverview</name>
    <message>
        <source>%L1 minutes</source>
        <translation>%L1 minutos</translation>
    </message>
    <message>
        <source>%L1 exercises</source>
        <translation>%L1 ejercicios</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>WorkoutBuilder</name>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Select the length of your session:</source>
        <translation>Elige la duración de tu sesión:</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Select the equipment available to you.</source>
        <translation>Elige el material que tienes a mano.</translation>
    </message>
    <message>
        <source>Body Area</source>
        <translation>Zona del cuerpo</translation>
    </message>
    <message>
        <source>Choose what area to work on this session:</source>
        <translation>Elige en qué zona quieres trabajar en esta sesión:</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>%L1 min</source>
        <translation>%L1 min</translation>
    </message>
</context>
<context>
    <name>WorkoutSession</name>
    <message>
        <source>PHASE %L1 / %L2</source>
        <translation>FASE %L1 / %L2</translation>
    </message>
    <message>
        <source>GET READY</source>
        <translation>PREPÁRATE</translation>
    </message>
    <message>
        <source>TAKE A REST</source>
        <translation>DESCANSA</translation>
    </message>
    <message>
        <source>Move %L1 of %L2</source>
        <translation>Ejercicio %L1 de %L2</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Último ejercicio</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>%L1 min</source>
        <translation>%L1 min</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Body Area</source>
        <translation>Zona del cuerpo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionComingUpScreen</name>
    <message>
        <source>NEXT EXERCISE</source>
        <translation>SIGUIENTE EJERCICIO</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionCompleteScreen</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completada</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionNoExercisesScreen</name>
    <message>
        <source>This session has no exercises.</source>
        <translation>Esta sesión no tiene ejercicios.</translation>
    </message>
    <message>
        <source>There is nothing to play in this workout. Go back and choose another one.</source>
        <translation>Este entrenamiento no tiene nada que reproducir. Vuelve y elige otro.</translation>
    </message>
    <message>
        <source>GO BACK</source>
        <translation>VOLVER</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionShowExerciseScreenContent</name>
    <message>
        <source>If you leave now, this session won&apos;t be saved.</source>
        <translation>Si sales ahora, esta sesión no se guardará.</translation>
    </message>
    <message>
        <source>Leave the session</source>
        <translation>Salir de la sesión</translation>
    </message>
</context>
<context>
    <name>WorkoutSessionShowPhaseScreen</name>
    <message>
        <source>If you leave now, this session won&apos;t be saved.</source>
        <translation>Si sales ahora, esta sesión no se guardará.</translation>
    </message>
    <message>
        <source>STARTING IN</source>
        <translation>EMPIEZA EN</translation>
    </message>
</context>
</TS>
