// The reference of the start-up probe: the least a Qt 6 Widgets program does
// to show a window the size of the player's strip, named by its first argument.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Reference"));
    // The strip: 1545 by 195 twips, 15 twips a pixel.
    window.resize(103, 13);
    window.show();
    return QApplication::exec();
}
