#pragma once

// The module as a C++ host embeds it: the one public header of the installed
// package (CMake: find_package(KinuModule), target Kinu::Module).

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

// One module instance with its own state container, the in-process host
// channel and the platform's dismiss request. The host holds the host's side
// of the channel: it calls "getResult" with getResult() and hears the module's
// "receiveResult" as the usageReceived signal; the module's request to close
// its view arrives as dismissRequested.
//
// Order of use, all on the GUI thread:
//   EmbeddedModule::prepareProcess();        // before the QGuiApplication
//   QGuiApplication app(argc, argv);
//   EmbeddedModule::prepareApplication();    // fonts, locale, names
//   EmbeddedModule module;                   // outlives the engine and its views
//   QQmlApplicationEngine engine;
//   module.attach(&engine);                  // before the engine loads anything
//   engine.load(...);                        // the host's own scene
//   QQuickItem *view = module.createView(parentItem);
//   module.getResult(configurationJson);
//   ...                                      // the event loop, then all of the above goes
//   EmbeddedModule::endProcess(status);      // last, in main
class KINU_EMBEDDING_API EmbeddedModule : public QObject {
    Q_OBJECT

public:
    // Called with an empty text when the module applied the configuration, or
    // with the reason it refused it (the configuration is then not applied).
    using Reply = std::function<void(const QString &refusal)>;

    explicit EmbeddedModule(QObject *parent = nullptr);
    ~EmbeddedModule() override;

    // Before the application object exists (first thing in main): the media
    // backend the module is built for, unless the user chose one
    // (QT_MEDIA_BACKEND), and on glibc a cap on the process's malloc arenas,
    // unless the host chose one (MALLOC_ARENA_MAX): the video decoders'
    // threads then share one arena instead of each keeping what it freed. It
    // also asks the session bus whether it answers, for prepareApplication.
    static void prepareProcess();
    // After it exists: the application and organisation names (a host that
    // keeps its own sets them again afterwards; they name the folder of the
    // module's video cache), the default locale (English, United States, which
    // the module's texts are formatted in) and the module's fonts; first, the
    // accessibility bridge, with the session bus if it has answered and
    // otherwise without one (a log line says so), so that a bus that never
    // answers does not hold up the GUI thread.
    static void prepareApplication();
    // Last in main, once the application object and everything made after it
    // are gone: flushes stdio and ends the process with `status`, without the
    // libraries' exit-time destructors. Qt 6.4's PulseAudio engine closes its
    // server connection from one of those without holding its mainloop's lock,
    // which now and then takes a process that played sound down as it exits.
    [[noreturn]] static void endProcess(int status);

    // The channel name, "<prefix>test_kinu_module/result"; a phone host's
    // platform channel carries the same name.
    static QString channelName();

    // Makes this module the one the module's QML on `engine` belongs to: its
    // image providers, and the engine's network access factory (the engine's
    // downloads, the host's QML included, go through the module's file cache). Call once, before
    // the engine loads any QML; one module per engine. The module must outlive the engine and every
    // view and window made on it (make the module first).
    void attach(QQmlEngine *engine);

    // The module's view inside the host's scene, as a child of `parent`, which
    // must belong to the attached engine. The view fills its parent; the host
    // gives it its size (portrait, 390 x 844 logical pixels on a phone). The
    // host removes it (deleteLater) when it wants the module gone; the module
    // stays configured and can show a new view. Null when it cannot be made.
    QQuickItem *createView(QQuickItem *parent);

    // Or the module in a window of its own on the attached engine (portrait,
    // 390 x 844), already shown; the caller owns it. Null when it cannot be made.
    QQuickWindow *createWindow();

    // Host to module, "getResult": hands over the configuration JSON. Each call
    // starts the usage counters again from zero. `reply` is called once the
    // module has answered, possibly before getResult returns.
    void getResult(const QString &configurationJson, Reply reply = {});

signals:
    // Module to host, "receiveResult": the usage counters as compact JSON,
    // sent when the user leaves the module.
    void usageReceived(const QString &usageJson);
    // The module asks the host to close its view; emitted after usageReceived,
    // from the event loop, so the host may delete the view in its handler.
    void dismissRequested();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace kinu
