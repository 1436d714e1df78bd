#pragma once
// Pictures of screens and pages that tests make: each test keeps its own in a folder of its own,
// and checks what the pixels show, not only that a file was written.

#include <filesystem>
#include <string>

#include <QColor>
#include <QImage>
#include <QRect>

namespace korva::testfoto {

/// The running test's own folder for its pictures, made empty at its first use in the test:
/// `<raiz>/<Suite>.<Test>`, where the root is $KORVA_SCREENSHOT_DIR when set (pictures kept to be
/// looked at), else `padrao` when given, else a folder under the system's temporary folder that
/// goes when the test program ends.
std::filesystem::path PastaDoTeste(const std::string& padrao = {});

/// Saves the picture as `<nome>.png` in the test's folder; its path. A picture that cannot be
/// saved fails the test.
std::filesystem::path Guarda(const QImage& foto, const std::string& nome, const std::string& padrao = {});

/// The share (0 to 1) of the pixels in `area` that differ from `fundo` by more than
/// `tolerancia` in some channel; `area` is cut to the picture.
double FracaoDiferente(const QImage& foto, QRect area, QColor fundo, int tolerancia = 24);

/// How many pixels in `area` are `cor` within `tolerancia` in every channel.
int Conta(const QImage& foto, QRect area, QColor cor, int tolerancia = 24);

/// True when the picture shows something: not one colour all over.
bool MostraAlgo(const QImage& foto);

/// True when the picture of a list screen shows its rows: the dark selection bar of the current
/// row across the grid (a list without rows, or a box over the list, has none).
bool MostraLinhasDaLista(const QImage& lista);

}  // namespace korva::testfoto
