#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>

class QQuickItem;

namespace kinu::testing {

class UiDriver;

// A text on screen drawn with too little contrast against its background.
struct ContrastFault {
    QString text;
    double ratio = 0;
    double required = 0;
    QColor color;
    QColor background;
};

// The contrast ratio of two opaque colours (1 to 21), from their relative
// luminance as the accessibility guidelines define it.
double contrastRatio(const QColor &a, const QColor &b);

// The ratio a text needs: 3 for large text (24 pixels, or 18.66 in bold), 4.5 otherwise.
double requiredContrast(double pixelSize, int weight);

// Every text on screen below `root` (the whole window when null) whose
// colour, at its opacity over the colour that most of its box is drawn in,
// falls short of the ratio it needs. The window is photographed once; the
// texts of disabled controls are left out, as the guidelines leave them out.
QList<ContrastFault> contrastFaults(const UiDriver &ui, QQuickItem *root = nullptr);

// The faults as lines for a test's failure message.
QString describe(const QList<ContrastFault> &faults);

} // namespace kinu::testing
