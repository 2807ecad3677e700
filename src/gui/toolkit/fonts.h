#pragma once

#include <QFont>
#include <QStringList>
#include <cstdint>

namespace teralune::ostrelle {

// The two faces the controls draw with, at a size in points (one point is one logical pixel, as
// on the Mac). "Verdana" and "Verdana-Bold" are asked for by name; where they are not installed a
// face of similar metrics stands in, and text is measured in the face actually drawn.
QFont verdana(std::uint64_t size);
QFont verdanaBold(std::uint64_t size);

// The faces tried in turn for either name.
QStringList verdanaSubstitutes();

}  // namespace teralune::ostrelle
