/*
 * Gives QML read-only access to the theme through three objects that live inside Theme for its
 * whole life. That is why the properties holding them are CONSTANT while the values behind them
 * change. The macros pair each property with a getter that reads the stored theme on every call,
 * so no second copy of a colour has to be kept in step. C++ replaces the content through the
 * setTheme methods, and one changed signal per object stands for all its notifying properties.
 */
#pragma once

#include "theme/application_theme.h"
#include "theme/color_theme.h"
#include "theme/platform_appearance_watcher.h"
#include "theme/text_theme.h"

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtQml/QQmlEngine>

namespace kinu {

// Theme.colors: the colour theme, as QML colours.
class ThemeColors : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
#define KINU_COLOR(name)                                                                           \
    Q_PROPERTY(QColor name READ name NOTIFY changed)                                               \
public:                                                                                            \
    QColor name() const {                                                                          \
        return QColor::fromRgba(m_theme.name);                                                     \
    }                                                                                              \
                                                                                                   \
private:
    KINU_COLOR(kinuBeige)
    KINU_COLOR(kinuNavy)
    KINU_COLOR(kinuBlack)
    KINU_COLOR(prescriptions)
    KINU_COLOR(prescriptionsLight)
    KINU_COLOR(assessments)
    KINU_COLOR(assessmentsLight)
    KINU_COLOR(session)
    KINU_COLOR(sessionLight)
    KINU_COLOR(iconsColor)
    KINU_COLOR(surface)
    KINU_COLOR(onAccent)
    KINU_COLOR(divider)
    KINU_COLOR(highlight)
    KINU_COLOR(shadow)
    KINU_COLOR(softShadow)
    KINU_COLOR(errorBackground)
    KINU_COLOR(mutedTrack)
    KINU_COLOR(mutedIcon)
    KINU_COLOR(disabledTrack)
    KINU_COLOR(disabledFill)
    KINU_COLOR(ripple)
#undef KINU_COLOR
    Q_PROPERTY(bool hideDropShadow READ hideDropShadow NOTIFY changed)
    Q_PROPERTY(
        bool showAssessmentPreviewCloseIcon READ showAssessmentPreviewCloseIcon NOTIFY changed)
    // The slider colours with their fallbacks applied.
    Q_PROPERTY(QColor sliderInputColor READ sliderInputColor NOTIFY changed)
    Q_PROPERTY(QColor sliderInputBackgroundColor READ sliderInputBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor sliderInputIconColor READ sliderInputIconColor NOTIFY changed)
    Q_PROPERTY(QColor appBarStart READ appBarStart NOTIFY changed)
    // Whether the dark palette is drawn.
    Q_PROPERTY(bool dark READ dark NOTIFY changed)

public:
    bool dark() const {
        return m_dark;
    }
    // Until the first setTheme the getters answer from a default ColorTheme with dark false.
    explicit ThemeColors(QObject *parent = nullptr)
        : QObject(parent) {}
    bool hideDropShadow() const {
        return m_theme.hideDropShadow;
    }
    bool showAssessmentPreviewCloseIcon() const {
        return m_theme.showAssessmentPreviewCloseIcon;
    }
    QColor sliderInputColor() const;
    QColor sliderInputBackgroundColor() const;
    QColor sliderInputIconColor() const;
    // Falls back to kinuNavy only when no value is set: with kinuNavy 0xFF102030, an unset start
    // gives that navy, but a start of 0x00000000 counts as set and stays fully transparent.
    QColor appBarStart() const {
        return QColor::fromRgba(m_theme.appBarStart.value_or(m_theme.kinuNavy));
    }

    // The reference is to the live member, which setTheme overwrites in place; copy it to compare
    // an old theme with a new one.
    const ColorTheme &theme() const {
        return m_theme;
    }
    // The flag only records which palette is drawn and changes no colour, so the theme must
    // already be resolved for it. Leaving it out means light: passing the same theme again without
    // the flag after a dark one still emits changed.
    void setTheme(const ColorTheme &theme, bool dark = false);

signals:
    // Emitted only when the theme or the flag differs from what is stored. One changed colour
    // therefore makes the bindings to all colours run again.
    void changed();

private:
    ColorTheme m_theme;
    bool m_dark = false;
};

// Theme.text: the fifteen text styles as fonts, and the colour of body and display text.
class ThemeText : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
#define KINU_FONT(name, slot)                                                                      \
    Q_PROPERTY(QFont name READ name NOTIFY changed)                                                \
public:                                                                                            \
    QFont name() const {                                                                           \
        return m_fonts[TextTheme::slot];                                                           \
    }                                                                                              \
                                                                                                   \
private:
    KINU_FONT(displayLarge, DisplayLarge)
    KINU_FONT(displayMedium, DisplayMedium)
    KINU_FONT(displaySmall, DisplaySmall)
    KINU_FONT(headlineLarge, HeadlineLarge)
    KINU_FONT(headlineMedium, HeadlineMedium)
    KINU_FONT(headlineSmall, HeadlineSmall)
    KINU_FONT(titleLarge, TitleLarge)
    KINU_FONT(titleMedium, TitleMedium)
    KINU_FONT(titleSmall, TitleSmall)
    KINU_FONT(bodyLarge, BodyLarge)
    KINU_FONT(bodyMedium, BodyMedium)
    KINU_FONT(bodySmall, BodySmall)
    KINU_FONT(labelLarge, LabelLarge)
    KINU_FONT(labelMedium, LabelMedium)
    KINU_FONT(labelSmall, LabelSmall)
#undef KINU_FONT
    Q_PROPERTY(QColor bodyColor READ bodyColor NOTIFY changed)

public:
    // Fills the slots from the default styles and colours at once, so the getters return usable
    // fonts before any theme is set.
    explicit ThemeText(QObject *parent = nullptr);
    // A slot by name ("bodyLarge"), for pieces whose style is data.
    Q_INVOKABLE QFont font(const QString &slotName) const;
    QColor bodyColor() const {
        return m_bodyColor;
    }
    // The colour carries its alpha in the top byte and keeps it. The scale is worked into the
    // fonts here, so QML must not scale them a second time.
    void setTheme(const TextTheme &theme, QRgb bodyColor, const TextScale &scale = {});

signals:
    // Emitted by each setTheme, even when the fonts come out the same, since nothing is compared.
    void changed();

private:
    // Indexed by TextTheme::Slot. The fonts are built once per setTheme, and the getters hand out
    // copies.
    std::array<QFont, TextTheme::SlotCount> m_fonts;
    QColor m_bodyColor;
};

// Theme.app: the application theme of the standard controls and the app bar.
class ThemeApp : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
#define KINU_APP_COLOR(name)                                                                       \
    Q_PROPERTY(QColor name READ name NOTIFY changed)                                               \
public:                                                                                            \
    QColor name() const {                                                                          \
        return QColor::fromRgba(m_theme.name);                                                     \
    }                                                                                              \
                                                                                                   \
private:
    KINU_APP_COLOR(primary)
    KINU_APP_COLOR(onPrimary)
    KINU_APP_COLOR(secondary)
    KINU_APP_COLOR(onSecondary)
    KINU_APP_COLOR(error)
    KINU_APP_COLOR(onError)
    KINU_APP_COLOR(background)
    KINU_APP_COLOR(onBackground)
    KINU_APP_COLOR(surface)
    KINU_APP_COLOR(onSurface)
    KINU_APP_COLOR(pageBackground)
    KINU_APP_COLOR(appBarBackground)
    KINU_APP_COLOR(appBarForeground)
#undef KINU_APP_COLOR
    Q_PROPERTY(bool appBarTransparent READ appBarTransparent NOTIFY changed)
    Q_PROPERTY(QFont appBarTitleFont READ appBarTitleFont NOTIFY changed)
    Q_PROPERTY(QFont buttonFont READ buttonFont NOTIFY changed)
    Q_PROPERTY(int buttonWidth READ buttonWidth CONSTANT)
    Q_PROPERTY(int buttonHeight READ buttonHeight CONSTANT)
    Q_PROPERTY(int buttonRadius READ buttonRadius CONSTANT)
    Q_PROPERTY(int buttonElevation READ buttonElevation NOTIFY changed)
    Q_PROPERTY(int outlineWidth READ outlineWidth CONSTANT)

public:
    // Unlike ThemeText, this starts with default fonts that no text style has shaped; the refresh
    // in Theme's constructor sets the real ones before QML can see the object.
    explicit ThemeApp(QObject *parent = nullptr)
        : QObject(parent) {}
    bool appBarTransparent() const {
        return m_theme.appBarTransparent;
    }
    QFont appBarTitleFont() const {
        return m_appBarTitleFont;
    }
    QFont buttonFont() const {
        return m_buttonFont;
    }
    // Width, height, radius and outline are CONSTANT properties, so QML does not follow later
    // changes to them. They must be equal in every ApplicationTheme passed to setTheme; one that
    // starts to vary needs NOTIFY changed.
    int buttonWidth() const {
        return m_theme.buttonWidth;
    }
    int buttonHeight() const {
        return m_theme.buttonHeight;
    }
    int buttonRadius() const {
        return m_theme.buttonRadius;
    }
    // Notifies, unlike the other button measures, so the elevation may differ from one theme to
    // the next.
    int buttonElevation() const {
        return m_theme.buttonElevation;
    }
    int outlineWidth() const {
        return m_theme.outlineWidth;
    }
    // The caller makes both fonts, with the text scale already applied, because this class does no
    // conversion from text styles. They have to come from the same refresh as the theme, or the
    // controls would mix two configurations.
    void setTheme(const ApplicationTheme &theme, const QFont &buttonFont,
                  const QFont &appBarTitleFont);

signals:
    void changed();

private:
    ApplicationTheme m_theme;
    QFont m_buttonFont;
    QFont m_appBarTitleFont;
};

// The `Theme` singleton every component reads: colours, text styles, the
// application theme and the corner radii, following the host's configuration.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(kinu::ThemeColors *colors READ colors CONSTANT)
    Q_PROPERTY(kinu::ThemeText *text READ text CONSTANT)
    Q_PROPERTY(kinu::ThemeApp *app READ app CONSTANT)
    Q_PROPERTY(int smallRadius READ smallRadius CONSTANT)
    Q_PROPERTY(int mediumRadius READ mediumRadius CONSTANT)
    Q_PROPERTY(int bigRadius READ bigRadius CONSTANT)

public:
    // Keeps a reference to the container, which must outlive this object. The first refresh runs
    // inside the constructor, so a new Theme is already filled.
    explicit Theme(state::Container &container, QObject *parent = nullptr);
    // The QML engine calls this to make its singleton. The engine must belong to a module, whose
    // container the theme then reads, and it owns the result, so C++ must not delete it.
    static Theme *create(QQmlEngine *engine, QJSEngine *);

    // These point to members without a QObject parent: they are valid as long as the Theme is and
    // must not be deleted.
    ThemeColors *colors() { return &m_colors; }
    ThemeText *text() { return &m_text; }
    ThemeApp *app() { return &m_app; }
    int smallRadius() const;
    int mediumRadius() const;
    int bigRadius() const;

private:
    void refresh();

    state::Container &m_container;
    ThemeColors m_colors;
    ThemeText m_text;
    ThemeApp m_app;
    PlatformAppearanceWatcher m_platformWatcher;
    // Keep this last. Members are destroyed in reverse order, so the subscriptions, whose
    // callbacks capture this and write to the three objects above, go while those objects still
    // exist.
    std::vector<state::Subscription> m_subscriptions;
};

} // namespace kinu
