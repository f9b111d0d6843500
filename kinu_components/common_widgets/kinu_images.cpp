#include "common_widgets/kinu_images.h"

#include "common_widgets/corner_image_provider.h"
#include "common_widgets/picture_image_provider.h"
#include "common_widgets/shadow_geometry.h"
#include "common_widgets/shadow_image_provider.h"
#include "common_widgets/tinted_svg_image_provider.h"

namespace kinu {

// image://<provider>/<aarrggbb>: the start of a generated picture's address for a colour.
static QString colourAddress(const char *provider, const QColor &color) {
    // rgba() holds alpha in the top byte, so a low alpha gives fewer hex digits; padding keeps the
    // width at eight. Blue with alpha 0 is "ff" and becomes "000000ff".
    return QStringLiteral("image://") + QLatin1String(provider) + QLatin1Char('/') +
           QString::number(color.rgba(), 16).rightJustified(8, QLatin1Char('0'));
}

QUrl KinuImages::tinted(const QString &asset, const QColor &color) const {
    if (asset.isEmpty()) {
        return {};
    }
    return QUrl(colourAddress(TintedSvgImageProvider::kId, color) + QLatin1Char('/') + asset);
}

QUrl KinuImages::tintedResource(const QUrl &resource, const QColor &color) const {
    // An address with another scheme comes back unchanged, without the tint.
    if (resource.scheme() != QLatin1String("qrc")) {
        return resource;
    }
    // The path of "qrc:/assets/icon_close.svg" starts with a slash, which is dropped because
    // tinted() puts its own between colour and asset.
    return tinted(resource.path().mid(1), color);
}

QUrl KinuImages::corner(const QColor &color) const {
    return QUrl(colourAddress(CornerImageProvider::kId, color));
}

ShadowLayout KinuImages::shadow(qreal width, qreal height, qreal radius, qreal blur,
                                const QColor &color, qreal offsetX, qreal offsetY,
                                const QColor &surface) const {
    // A transparent shadow alone is not enough to skip the picture: a visible surface still has to
    // be drawn.
    if (width <= 0 || height <= 0 || (color.alpha() == 0 && surface.alpha() == 0)) {
        return {};
    }
    const shadow::Style style{.radius = radius,
                              .blur = blur,
                              .color = color.rgba(),
                              .dx = offsetX,
                              .dy = offsetY,
                              .surface = surface.rgba()};
    const shadow::Layout layout = shadow::layoutFor(QSizeF(width, height), style);
    // A border of 0 here means the picture was made for this size and is not a nine-patch.
    return {.source = QUrl(QStringLiteral("image://") + QLatin1String(ShadowImageProvider::kId) +
                           QLatin1Char('/') + layout.imageId),
            .border = layout.border,
            .margin = layout.margin};
}

void installCommonWidgets(QQmlEngine *engine) {
    const QString modules = QStringLiteral("qrc:/qt/qml");
    if (!engine->importPathList().contains(modules)) {
        engine->addImportPath(modules);
    }
    // Checking first lets this run again on the same engine without replacing a provider in use;
    // the engine owns those added.
    if (engine->imageProvider(QLatin1String(TintedSvgImageProvider::kId)) == nullptr) {
        engine->addImageProvider(QLatin1String(TintedSvgImageProvider::kId),
                                 new TintedSvgImageProvider);
    }
    if (engine->imageProvider(QLatin1String(PictureImageProvider::kId)) == nullptr) {
        engine->addImageProvider(QLatin1String(PictureImageProvider::kId),
                                 new PictureImageProvider);
    }
    if (engine->imageProvider(QLatin1String(CornerImageProvider::kId)) == nullptr) {
        engine->addImageProvider(QLatin1String(CornerImageProvider::kId), new CornerImageProvider);
    }
    if (engine->imageProvider(QLatin1String(ShadowImageProvider::kId)) == nullptr) {
        engine->addImageProvider(QLatin1String(ShadowImageProvider::kId), new ShadowImageProvider);
    }
}

} // namespace kinu
