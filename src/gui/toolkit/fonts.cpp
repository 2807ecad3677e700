#include "gui/toolkit/fonts.h"

namespace teralune::ostrelle {

namespace {

const QString VERDANA = QStringLiteral("Verdana");
const QString VERDANA_BOLD = QStringLiteral("Verdana-Bold");

QFont font(const QString& family, std::uint64_t size) {
    // The static initializer runs only once, so the substitutions are inserted a single time,
    // before any face is built.
    [[maybe_unused]] static const bool substituted = [] {
        QFont::insertSubstitutions(VERDANA, verdanaSubstitutes());
        QFont::insertSubstitutions(VERDANA_BOLD, verdanaSubstitutes());
        return true;
    }();
    QFont face(family);
    // A pixel size rather than a point size, so one unit is one logical pixel.
    face.setPixelSize(static_cast<int>(size));
    return face;
}

}  // namespace

QStringList verdanaSubstitutes() {
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")};
}

QFont verdana(std::uint64_t size) {
    return font(VERDANA, size);
}

QFont verdanaBold(std::uint64_t size) {
    QFont face = font(VERDANA_BOLD, size);
    face.setBold(true);
    return face;
}

}  // namespace teralune::ostrelle
