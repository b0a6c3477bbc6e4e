// dlopen, dlsym and dlclose for the run-time libraries of the program directory.
#include "shared/runtime_library.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace sonette::runtime_library_detail {

void* open_library(const QString& program_dir, const char* file_name)
{
    // An absolute path, so that the loader never searches elsewhere for it.
    const QString path = QDir(program_dir).absoluteFilePath(QString::fromUtf8(file_name));
    if (!QFile::exists(path))
        return nullptr;
    return ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

void* library_symbol(void* library, const char* name)
{
    return ::dlsym(library, name);
}

void close_library(void* library)
{
    ::dlclose(library);
}

} // namespace sonette::runtime_library_detail
