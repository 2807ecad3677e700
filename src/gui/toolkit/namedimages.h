#pragma once

#include <QPixmap>
#include <QString>

namespace teralune::ostrelle {

// A picture of a resources folder by name: "<name>.svg" drawn at its own size, or "<name>.png".
// A null pixmap when the folder holds neither.
QPixmap loadImage(const QString& resourcesFolder, const QString& name);

// The folder named pictures come from. Until the application says otherwise, the Resources folder
// of the bundle the executable runs in (Contents/MacOS/.. /Resources).
void setImageFolder(const QString& resourcesFolder);
QString imageFolder();

// A picture of the image folder by name, read once and kept.
QPixmap namedImage(const QString& name);

}  // namespace teralune::ostrelle
