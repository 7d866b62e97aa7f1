// Writes the stock pictures of the programs as PNG files for a
// program's resources: mervane_make_pictures <folder> <name>...
#include "common/ui/StockPictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // fonts for the dimension names
    if (argc < 3) {
        std::fprintf(stderr, "usage: mervane_make_pictures <folder> <name>...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QImage image = common::StockPicture(name);
        if (image.isNull() || !image.save(folder.filePath(name + ".png"))) {
            std::fprintf(stderr, "cannot write the picture %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
