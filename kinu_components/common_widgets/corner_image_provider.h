#pragma once

#include <QtQuick/QQuickImageProvider>

namespace kinu {

// `image://corner/<aarrggbb>`: the outside of a rounded corner in that colour, as a square
// picture of the requested size (the top-left corner: the square less the quarter circle
// centred on its bottom-right point). CornerMask lays four of them over the corners of what it
// covers, so that a picture or video shows with rounded corners on its surface's colour.
class CornerImageProvider : public QQuickImageProvider {
public:
    static constexpr const char *kId = "corner";

    CornerImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace kinu
