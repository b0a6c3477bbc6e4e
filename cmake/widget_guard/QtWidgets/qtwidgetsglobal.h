// Put before Qt's own headers on the include path of the core libraries
// (cmake/CoreSeam.cmake). Every QtWidgets header includes this one first, so
// a core file that includes any of them stops here.
#error "A core library (QtCore only) includes a QtWidgets header: move that code to the UI library of its folder (ui_sources)."
