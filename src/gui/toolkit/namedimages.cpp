/*
 * Loads pictures by name from a resources folder, preferring an SVG rendered at the application's
 * pixel ratio over a PNG. Each result is kept per name in a process-wide cache, and changing the
 * folder clears the cache.
 */
#include "gui/toolkit/namedimages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace teralune::ostrelle {

namespace {

struct ImageCache {
    // The folder is Resources beside the executable's folder: ".../Contents/MacOS" gives
    // ".../Contents/Resources". It is computed at the first cache() call, so QCoreApplication must
    // exist by then.
    QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources");
    QHash<QString, QPixmap> pictures;
};

ImageCache& cache() {
    static ImageCache instance;
    return instance;
}

QPixmap renderSvg(const QString& path) {
    QSvgRenderer renderer(path);
    // An invalid SVG gives a null pixmap.
    if (!renderer.isValid()) return {};
    // The ratio comes from the GUI application, and is 1.0 when there is none.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap picture(renderer.defaultSize() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Rendered at the default size in logical units; the pixmap's ratio scales it up to device
    // pixels.
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    return picture;
}

}  // namespace

QPixmap loadImage(const QString& resourcesFolder, const QString& name) {
    const QDir folder(resourcesFolder);
    const QString svg = folder.filePath(name + ".svg");
    if (QFileInfo::exists(svg)) return renderSvg(svg);
    // A missing PNG gives a null pixmap.
    return QPixmap(folder.filePath(name + ".png"));
}

void setImageFolder(const QString& resourcesFolder) {
    cache().folder = resourcesFolder;
    cache().pictures.clear();
}

QString imageFolder() {
    return cache().folder;
}

QPixmap namedImage(const QString& name) {
    auto& pictures = cache().pictures;
    auto found = pictures.find(name);
    // Failed loads are cached as well, so a missing picture is not looked for again until
    // setImageFolder clears the cache.
    if (found == pictures.end()) found = pictures.insert(name, loadImage(cache().folder, name));
    return found.value();
}

}  // namespace teralune::ostrelle
