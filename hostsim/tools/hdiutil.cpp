// hdiutil info: the disk images of machine.json's mountedImages, in the real tool's text layout
// (keys padded to 16 columns, 48 equals signs before each image, one device line with its mount
// point). Values the machine does not hold are those of a read-only compressed image.
#include <iomanip>
#include <iostream>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/tools/machinelists.h"
#include "hostsim/tools/standins.h"

namespace teralune::ostrelle::hostsim {
namespace {

// Disks 0 and 1 are the machine's own; images follow.
constexpr int FIRST_IMAGE_DISK = 2;

void field(const char* key, const std::string& value) {
    std::cout << std::left << std::setw(16) << key << ": " << value << "\n";
}

void printImage(const rapidjson::Value& image, int disk) {
    const std::string path = stringMember(image, "imagePath");
    std::cout << std::string(48, '=') << "\n";
    field("image-path", path);
    field("image-alias", path);
    field("shadow-path", "<none>");
    field("icon-path",
          "/System/Library/PrivateFrameworks/DiskImages.framework/Resources/CDiskImage.icns");
    field("image-type", "UDIF read-only compressed (zlib)");
    field("system-image", "false");
    field("writeable", "FALSE");
    field("autodiskmount", "TRUE");
    field("removable", "TRUE");
    field("image-encrypted", "false");
    field("mounting user", "root");
    field("mounting mode", "<unknown>");
    const std::string device = "/dev/disk" + std::to_string(disk);
    std::cout << device << "\tGUID_partition_scheme\t\n"
              << device << "s1\t48465300-0000-11AA-AA11-00306543ECAC\t"
              << stringMember(image, "mountPoint") << "\n";
}

}  // namespace

int runHdiutil(const Arguments& args) {
    if (args.size() != 1 || args[0] != "info") {
        std::cerr << "Usage: hdiutil info\n";
        return 1;
    }
    field("framework", "671.100.2");
    field("driver", "10.16v671.100.2");
    int disk = FIRST_IMAGE_DISK;
    const auto machine = readMachine();
    for (const auto& image : arrayMember(machine, "mountedImages").GetArray()) {
        printImage(image, disk++);
    }
    return 0;
}

}  // namespace teralune::ostrelle::hostsim
