// Checks the pictures that the run command saved of its screens: each must be a list window
// showing its rows (the selection bar of the current row), not a box over it nor an empty list.
// CI runs it on the pictures of a fresh clone's first runs.
//
//   korva-confere-lista PICTURE.png...
#include <cstdio>

#include <QImage>
#include <QString>

#include "Fotos.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: korva-confere-lista PICTURE.png...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const QImage foto(QString::fromLocal8Bit(argv[i]));
        if (foto.isNull()) {
            std::fprintf(stderr, "korva-confere-lista: %s: no picture there\n", argv[i]);
            status = 1;
        } else if (!korva::testfoto::MostraLinhasDaLista(foto)) {
            std::fprintf(stderr, "korva-confere-lista: %s (%d x %d): no list with its rows in it\n", argv[i],
                         foto.width(), foto.height());
            status = 1;
        } else {
            std::printf("korva-confere-lista: %s: the list with its rows (%d x %d)\n", argv[i], foto.width(),
                        foto.height());
        }
    }
    return status;
}
