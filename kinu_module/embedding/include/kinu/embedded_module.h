#pragma once

/// \file
/// The module as a C++ host embeds it: the public header of the installed
/// package (CMake: find_package(KinuModule), target Kinu::Module). Comments
/// starting with three slashes are the API reference (scripts/docs).

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>

#if defined(KINU_EMBEDDING_BUILD)
#define KINU_EMBEDDING_API Q_DECL_EXPORT
#else
#define KINU_EMBEDDING_API Q_DECL_IMPORT
#endif

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace kinu {

/// One module instance with its own state container, the in-process host
/// channel and the platform's dismiss request. The host holds the host's side
/// of the channel: it calls "getResult" with getResult() and hears the module's
/// "receiveResult" as the usageReceived signal; the module's request to close
/// its view arrives as dismissRequested.
///
/// Order of use, all on the GUI thread (the thread the module was made on):
/// \code
///   EmbeddedModule::prepareProcess();        // before the QGuiApplication
///   QGuiApplication app(argc, argv);
///   EmbeddedModule::prepareApplication();    // fonts; names and locale if unset
///   EmbeddedModule module;                   // outlives the engine and its views
///   QQmlApplicationEngine engine;
///   module.attach(&engine);                  // before the engine loads anything
///   engine.load(...);                        // the host's own scene
///   module.getResult(configurationJson);     // each opening starts with one
///   QQuickItem *view = module.createView(parentItem);
///   ...                                      // the user leaves (dismissRequested: the
///                                            // host deletes the view), or the host
///                                            // calls close(), or deletes the view itself
///   ...                                      // the event loop, then all of the above goes
///   EmbeddedModule::endProcess(status);      // last, in main
/// \endcode
///
/// Misuse is refused with a warning (category "default", text starting with
/// "kinu:") and changes nothing: a call from another thread than the module's,
/// attaching a second module to an engine (or one module twice), a second view
/// or window while one of this module is still there.
class KINU_EMBEDDING_API EmbeddedModule : public QObject {
    Q_OBJECT

public:
    /// Called with an empty text when the module applied the message, or
    /// with the reason it refused it (the message is then not applied).
    using Reply = std::function<void(const QString &refusal)>;

    /// The module keeps its downloaded files (the video and picture cache) in
    /// "kinu-module/media" under the application's cache location
    /// (QStandardPaths::CacheLocation), or in `cacheFolder` when the host
    /// gives one, and its own data (the answers not yet delivered) in
    /// "kinu-module/offline" under the application's data location
    /// (QStandardPaths::AppDataLocation), or in `dataFolder`; one module at a
    /// time per folder.
    explicit EmbeddedModule(QObject *parent = nullptr);
    explicit EmbeddedModule(const QString &cacheFolder, QObject *parent = nullptr);
    EmbeddedModule(const QString &cacheFolder, const QString &dataFolder,
                   QObject *parent = nullptr);
    ~EmbeddedModule() override;

    /// The version of the library the host runs with, "major.minor.patch";
    /// KINU_MODULE_VERSION_STRING (kinu/version.h) is the one it was built against.
    static QString version();

    /// Before the application object exists (first thing in main): the media
    /// backend the module is built for, unless the user chose one
    /// (QT_MEDIA_BACKEND), and on glibc a cap on the process's malloc arenas,
    /// unless the host chose one (MALLOC_ARENA_MAX): the video decoders'
    /// threads then share one arena instead of each keeping what it freed. It
    /// also asks the session bus whether it answers, for prepareApplication.
    static void prepareProcess();
    /// After it exists: first the accessibility bridge, with the session bus if
    /// it has answered and otherwise without one (a log line says so), so that a
    /// bus that never answers does not hold up the GUI thread; then the
    /// module's fonts, and the application's name, organisation and default
    /// locale only where the host has set none (the module's texts are
    /// formatted in English, United States); a host may set its own before or
    /// after.
    static void prepareApplication();
    /// Last in main, once the application object and everything made after it
    /// are gone: flushes stdio and ends the process with `status`, without the
    /// libraries' exit-time destructors. Qt 6.4's PulseAudio engine closes its
    /// server connection from one of those without holding its mainloop's lock,
    /// which now and then takes a process that played sound down as it exits.
    [[noreturn]] static void endProcess(int status);

    /// The channel name, "<prefix>test_kinu_module/result"; a phone host's
    /// platform channel carries the same name.
    static QString channelName();

    /// Makes this module the one the module's QML on `engine` belongs to: its
    /// image providers, and the engine's network access factory (the engine's
    /// downloads, the host's QML included, go through the module's file cache).
    /// Call once, before the engine loads any QML; one module per engine. The
    /// module must outlive the engine and every view and window made on it
    /// (make the module first).
    void attach(QQmlEngine *engine);

    /// The module's view inside the host's scene, as a child of `parent`, which
    /// must belong to the attached engine. The view fills its parent; the host
    /// gives it its size (portrait, 390 x 844 logical pixels on a phone). One
    /// view (or window) at a time; one the module asked to be dismissed no
    /// longer counts, so the host may open the next before the old one is
    /// gone. The host removes it (delete or deleteLater) when it wants the
    /// module gone; if the user did not leave through the module's own
    /// controls, the usage counters go out first (usageReceived, from within
    /// the deletion; no dismissRequested). The module stays configured and
    /// can show a new view. Null when it cannot be made.
    QQuickItem *createView(QQuickItem *parent);

    /// Or the module in a window of its own on the attached engine (portrait,
    /// 390 x 844), already shown; the caller owns it and deletes it as a view.
    /// Null when it cannot be made.
    QQuickWindow *createWindow();

    /// Host to module, "getResult": hands over the configuration JSON. Each call
    /// starts the usage counters again from zero. `reply` is called once the
    /// module has answered, possibly before getResult returns; values it reads
    /// but cannot use come before it as configurationWarning signals.
    void getResult(const QString &configurationJson, Reply reply = {});

    /// Host to module, "updateTheme": restyles the module with the theme keys
    /// of a configuration ("primaryColor", "isAppBarTransparent", "fontFamily",
    /// "theme"), keeping the usage counters and every other key. A theme map
    /// that is absent keeps its value. Replies and warns as getResult.
    void updateTheme(const QString &themeJson, Reply reply = {});

    /// Host to module, "close": leaves the module as its close control does,
    /// usageReceived then dismissRequested.
    void close();

signals:
    /// Module to host, "receiveResult": the usage counters as compact JSON,
    /// sent when the user leaves the module, on close(), or when the host
    /// removes the view without either.
    void usageReceived(const QString &usageJson);
    /// The module asks the host to close its view; emitted after usageReceived,
    /// from the event loop, so the host may delete the view in its handler.
    void dismissRequested();
    /// A value of getResult or updateTheme that the module read but cannot use
    /// (a colour that is not a colour, a font family that is not there, a base
    /// URL it refuses): `key` is its path ("theme.colors.kinu_navy"); the
    /// message says what the module does instead. Each is also logged once
    /// (category "kinu.config").
    void configurationWarning(const QString &key, const QString &message);
    /// The user is shown an error screen: `kind` is "network", "backend-status",
    /// "unreadable-answer", "refused-address" or "media"; `message` is the
    /// failure as the log has it, never a key or a header.
    void errorOccurred(const QString &kind, const QString &message);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace kinu
